// lanewing-server as an operator runs it: what a hostile or broken client cannot do to it, how it
// stops, what it logs, and the one server an SQLite file takes.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/backend/Fields.h"
#include "game/backend/RequestBuilders.h"
#include "server/store/Store.h"
#include "tests/TempDir.h"
#include "tests/server/ProtocolClient.h"
#include "tests/server/RawClient.h"
#include "tests/server/ServerProcess.h"
#include "tests/server/TestStores.h"

namespace server {
namespace {

namespace backend = game::backend;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::RawClient;

backend::CipherConfig TestConfig() { return backend::CipherConfig{"L1m1ts!x", "iv-l1m1t", "Rep1y!k9"}; }

// The resident memory of a process, in kB.
long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return -1;
}

class ServerLimits : public ::testing::Test {
protected:
    tests::TempDir dir{"limits"};
    testing::ServerProcess process{dir.path(), TestConfig()};

    // A signed-in player over a connection of its own, kept alive.
    struct Player {
        Player(const testing::ServerProcess& server, const std::string& device)
            : connection(server.port()), client(TestConfig(), "", [this](const std::string& target) {
                  connection.Send("GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n");
                  const auto reply = connection.Reply();
                  return reply ? testing::Body(*reply) : std::string();
              }) {
            client.SetAccount(server.IssueObjectId(device), "Pilot");
        }
        std::optional<std::vector<std::string>> Profile() {
            const auto reply = client.Exchange(backend::MakeProfileRequest(client.config(), client.Inputs()));
            if (!reply) return std::nullopt;
            auto fields = backend::SplitFields(*reply, '&');
            if (fields.size() > 4) client.StoreKey(fields[4]);
            return fields;
        }
        RawClient connection;
        testing::ProtocolClient client;
    };
};

TEST_F(ServerLimits, OversizedAndSlowRequestsChangeNothingAndTheServerKeepsAnswering) {
    Player player(process, "phone");
    ASSERT_TRUE(player.client.Login());
    ASSERT_TRUE(player.Profile());
    const long before = ResidentKb(process.pid());
    // A gigabyte announced: refused from the head, nothing read or kept.
    RawClient huge(process.port());
    ASSERT_TRUE(huge.Send("GET /profile HTTP/1.1\r\nContent-Length: 1000000000\r\n\r\n"));
    const auto refused = huge.Reply();
    ASSERT_TRUE(refused);
    EXPECT_EQ(testing::Status(*refused), 413);
    // Clients that send a header byte now and then hold a connection each, and no worker.
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 40; ++i) {
        slow.push_back(std::make_unique<RawClient>(process.port()));
        slow.back()->Send("GET /profile?id=");
    }
    for (int round = 0; round < 3; ++round) {
        for (auto& c : slow) c->Send("a");
        const auto start = Clock::now();
        EXPECT_TRUE(player.Profile()) << "round " << round;
        EXPECT_LT(Clock::now() - start, 500ms) << "answered beside them";
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_LT(ResidentKb(process.pid()) - before, 20 * 1024) << "no request's worth of memory grew";
    // A stop closes the half-sent requests at once; the server answered all it read.
    const auto start = Clock::now();
    const int status = process.Stop(SIGTERM);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_LT(Clock::now() - start, 1s);
    EXPECT_NE(process.log().find("http too large 1"), std::string::npos) << process.log();
}

TEST_F(ServerLimits, StopsAtOnceWithIdleKeptAliveConnections) {
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < 3; ++i) {
        players.push_back(std::make_unique<Player>(process, "phone-" + std::to_string(i)));
        ASSERT_TRUE(players.back()->client.Login());
        ASSERT_TRUE(players.back()->Profile());
    }
    const auto start = Clock::now();
    const int status = process.Stop(SIGTERM);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_LT(Clock::now() - start, 500ms) << "no keep-alive is waited out";
    for (auto& p : players) EXPECT_TRUE(p->connection.Closed(100ms));
}

TEST_F(ServerLimits, TheLogTellsStartStopAndRefusalsAndNoSecret) {
    Player player(process, "phone");
    ASSERT_TRUE(player.client.Login());
    const auto key = player.client.SessionKey().value();
    ASSERT_TRUE(player.Profile());
    RawClient head(process.port());
    head.Send("HEAD / HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(head.Reply());
    ASSERT_EQ(WEXITSTATUS(process.Stop(SIGTERM)), 0);
    const std::string log = process.log();
    const auto lines = std::count(log.begin(), log.end(), '\n');
    EXPECT_EQ(lines, 2) << log;
    // 2026-01-05T02:04:18.123Z INFO start: ...
    EXPECT_EQ(log.substr(4, 1) + log.substr(10, 1) + log.substr(23, 7), "-TZ INFO ") << log;
    EXPECT_NE(log.find("INFO start: listening on 127.0.0.1:" + std::to_string(process.port()) + " with "),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("store SQLite " + (dir / "server.db").string()), std::string::npos) << log;
    EXPECT_NE(log.find("INFO stop: SIGTERM; answered 3 requests; in all http method 1"), std::string::npos) << log;
    for (const std::string& secret : {key, player.client.storedId, player.client.sessionValue})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

TEST_F(ServerLimits, AnSqliteFileServesOneServerAndIsTheOwnersAlone) {
    Player player(process, "phone");
    ASSERT_TRUE(player.client.Login());
    for (const char* side : {"", "-wal", "-shm"})
        EXPECT_EQ(testing::FileMode(dir.path() / ("server.db" + std::string(side))), 0600) << side;
    try {
        testing::ServerProcess second(dir.path(), TestConfig());
        ADD_FAILURE() << "a second server started on the file";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("cannot start: another lanewing-server is using"), std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(player.Profile()) << "the first goes on";
}

}  // namespace
}  // namespace server
