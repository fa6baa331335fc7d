/*
 * Tests the real server executable from outside, over HTTP on loopback, by its exit status and
 * through the database file it leaves. The fixture starts one server in a fresh folder and gives
 * it a protocol client with the same cipher texts. Each profile reply carries the next session key
 * in field 4, so a client has to store it before its next request. Tests that look into the
 * database stop the server first. The last two tests need no running server and check only how the
 * command line is handled.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "game/backend/Fields.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/StringCipher.h"
#include "server/Catalogue.h"
#include "server/Texts.h"
#include "server/store/Store.h"
#include "tests/TempDir.h"
#include "tests/server/ProtocolClient.h"
#include "tests/server/ServerProcess.h"

namespace server {
namespace {

namespace backend = game::backend;

// Server and clients must both be built from these texts, or neither could read what the other
// sealed.
backend::CipherConfig TestConfig() { return backend::CipherConfig{"Pr0c3ss!", "iv-pr0c3", "Rep1y!k9"}; }

// GET of the address exactly as built: no escaping on the way out.
std::string Get(const std::string& base, const std::string& address, int* status = nullptr) {
    httplib::Client http(base);
    http.set_url_encode(false);
    // The address must begin with base: only the path and query after it are passed on.
    const auto result = http.Get(address.substr(base.size()));
    // A status of -1 means that no HTTP reply came at all, which callers can tell from an error
    // status.
    if (status) *status = result ? result->status : -1;
    return result ? result->body : std::string();
}

// An account as the server left it in its SQLite file, read once the server has stopped.
std::optional<store::Account> StoredAccount(const std::filesystem::path& file, const std::string& id) {
    return store::OpenStore(file.string())->Transact([&](store::Transaction& tx) { return tx.FindAccount(id); });
}

class ServerProcessTest : public ::testing::Test {
protected:
    // The order of these members matters: the server needs the folder and the client needs the
    // server's port. Destruction runs backwards, so the server has stopped before its folder
    // object goes.
    tests::TempDir dir{"server"};
    testing::ServerProcess process{dir.path(), TestConfig()};
    testing::ProtocolClient client{TestConfig(), process.base(),
                                   [this](const std::string& address) { return Get(process.base(), address); }};
};

TEST_F(ServerProcessTest, ServesTheProtocolOnLoopbackWithValuesUnescaped) {
    ASSERT_GT(process.port(), 0);
    client.SignUp("device-object");
    ASSERT_TRUE(client.Login());
    // Sealed values hold '+', '/' and '='; a form-decoding server would turn '+' into ' '.
    bool sawPlus = false;
    // Whether a sealed value holds a '+' is a matter of chance, so up to 20 requests are made,
    // each with the key from the reply before, until one does.
    for (int i = 0; i < 20 && !sawPlus; ++i) {
        const auto request = backend::MakeProfileRequest(client.config(), client.Inputs());
        sawPlus = request.Address().find('+') != std::string::npos;
        const auto reply = client.Exchange(request);
        ASSERT_TRUE(reply) << request.LogAddress();
        const auto fields = backend::SplitFields(*reply, '&');
        // Checked before fields[4] is used, so a short reply fails the test instead of reading
        // past the end.
        ASSERT_EQ(fields.size(), 13u);
        client.StoreKey(fields[4]);
    }
    EXPECT_TRUE(sawPlus);
}

TEST_F(ServerProcessTest, MalformedRequestsGetErrorBodiesAndTheServerStaysUp) {
    const std::string base = process.base();
    for (const std::string path : {"/profile?id=%%%", "/identity", "/shop?id=+++", "/x"}) {
        int status = 0;
        const auto body = Get(base, base + path, &status);
        // No reply at all would give -1 and fail here too, so this also shows that the server
        // answered.
        EXPECT_GE(status, 400) << path;
        EXPECT_FALSE(body.empty()) << path;
    }
    EXPECT_TRUE(process.running());
    client.SignUp("after-errors");
    EXPECT_TRUE(client.Login());
}

TEST_F(ServerProcessTest, ConcurrentClientsAreServedOneAtATime) {
    std::vector<std::thread> threads;
    // One int per thread, not a vector<bool>: that packs its flags into shared words, and writes
    // from several threads would then collide.
    std::vector<int> ok(8, 0);
    for (int t = 0; t < 8; ++t) {
        // The index is captured by value because the loop goes on changing t; what is captured by
        // reference outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            testing::ProtocolClient own{TestConfig(), process.base(),
                                        [&](const std::string& address) { return Get(process.base(), address); }};
            own.SignUp("thread-" + std::to_string(t));
            // A failing thread just returns and leaves its 0 in ok, so the main thread reports it
            // by number after the join.
            if (!own.Login()) return;
            for (int i = 0; i < 5; ++i) {
                const auto reply = own.Exchange(backend::MakeProfileRequest(own.config(), own.Inputs()));
                if (!reply) return;
                own.StoreKey(backend::SplitFields(*reply, '&')[4]);
            }
            ok[static_cast<std::size_t>(t)] = 1;
        });
    }
    for (auto& t : threads) t.join();
    for (int t = 0; t < 8; ++t) EXPECT_EQ(ok[static_cast<std::size_t>(t)], 1) << t;
}

TEST_F(ServerProcessTest, HeadIsRefusedAndLeavesTheSessionAlone) {
    // The id is asked for directly, not through SignUp, because the test needs it to find the
    // account in the database afterwards.
    const std::string id = process.IssueObjectId("device-object");
    client.SetAccount(id, "Pilot");
    ASSERT_TRUE(client.Login());
    // Copied before the HEAD request, to compare with what the database holds at the end.
    const auto key = *client.SessionKey();
    const auto address = backend::MakeProfileRequest(client.config(), client.Inputs()).Address();
    httplib::Client http(process.base());
    http.set_url_encode(false);
    const auto head = http.Head(address.substr(process.base().size()));
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 405);
    // A clean exit is required before the file is opened, so the comparison below sees the
    // server's final state.
    ASSERT_EQ(WEXITSTATUS(process.Stop(SIGTERM)), 0);
    EXPECT_EQ(StoredAccount(dir / "server.db", id).value().sessionKey, key);
}

TEST_F(ServerProcessTest, AnUpgradeWithABadTierChangesNothing) {
    const std::string id = process.IssueObjectId("device-object");
    client.SetAccount(id, "Pilot");
    ASSERT_TRUE(client.Login());
    const auto key = *client.SessionKey();
    // An empty text, a word, and the numbers 0 and 7: each must be refused with 400, and none may
    // cost gold, change the part's level or replace the session key.
    for (const std::string tier : {"", "x", "0", "7"}) {
        int status = 0;
        const auto request =
            client.Session(backend::RequestKind::EquipmentRequest, {"plane", "lttj5", "upgrade", tier});
        Get(process.base(), request.Address(), &status);
        EXPECT_EQ(status, 400) << tier;
    }
    ASSERT_EQ(WEXITSTATUS(process.Stop(SIGTERM)), 0);
    // A new account as the shipped catalogue makes it, untouched.
    const Catalogue catalogue =
        Catalogue::Load(LANEWING_SOURCE_DIR "/server/catalogue.json", LANEWING_ASSETS_DIR "/catalogue.json");
    // One store serves both lookups below, the account's and the part's.
    const auto store = store::OpenStore((dir / "server.db").string());
    const auto account = store->Transact([&](store::Transaction& tx) { return tx.FindAccount(id); });
    ASSERT_TRUE(account);
    EXPECT_EQ(account->gold, catalogue.account.gold);
    EXPECT_EQ(account->sessionKey, key);
    EXPECT_EQ(store->Transact([&](store::Transaction& tx) { return tx.FindPart(id, "plane", "lttj5"); }).value().level,
              catalogue.items.loadoutLevel);
}

// A stop by signal closes the database: nothing is left of its write-ahead log.
TEST_F(ServerProcessTest, StopsCleanlyOnTermAndInterrupt) {
    // Each signal gets a server and folder of its own, since the first server is gone after its
    // stop.
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        tests::TempDir own{"server"};
        testing::ServerProcess server{own.path(), TestConfig()};
        testing::ProtocolClient player{TestConfig(), server.base(),
                                       [&](const std::string& address) { return Get(server.base(), address); }};
        const std::string id = server.IssueObjectId("stopping");
        player.SetAccount(id, "Pilot");
        ASSERT_TRUE(player.Login());
        // The log must be there while the server runs, or its absence after the stop would prove
        // nothing.
        ASSERT_TRUE(std::filesystem::exists(own / "server.db-wal"));
        const int status = server.Stop(signal);
        // WIFEXITED is false for a process that the signal itself killed, so this passes only if
        // the server caught the signal and exited with 0.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_FALSE(std::filesystem::exists(own / "server.db-wal"));
        EXPECT_FALSE(std::filesystem::exists(own / "server.db-shm"));
        // The account must still be found with the write-ahead log gone, so its data has reached
        // the main file.
        EXPECT_TRUE(StoredAccount(own / "server.db", id));
    }
}

TEST(ServerOptions, BadCommandLinesExitWithUsage) {
    // In order: no arguments, an option without its value, a port that is no number, one above
    // 65535, no port, and an unknown option.
    const std::vector<std::vector<std::string>> cases{
        {},
        {"--port"},
        {"--port", "x", "--db", "/tmp/x.db"},
        {"--port", "70000", "--db", "/tmp/x.db"},
        {"--db", "/tmp/x.db"},
        {"--port", "0", "--db", "/tmp/x.db", "--what", "1"},
    };
    for (const auto& args : cases) {
        std::string command = std::string(LANEWING_SERVER_EXE);
        // The quotes make the shell pass each argument on unchanged.
        for (const auto& a : args) command += " '" + a + "'";
        command += " >/dev/null 2>&1";
        // The result is a wait status, not the exit code, hence the macros below.
        const int rc = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 2) << command;
    }
}

TEST(ServerOptions, HelpPrintsTheUsageAndExitsWithZero) {
    // Another option follows the flag, so help has to win over the rest of the command line.
    for (const char* flag : {"--help", "-h"}) {
        const std::string command = std::string(LANEWING_SERVER_EXE) + " " + flag + " --port 0";
        std::FILE* out = ::popen(command.c_str(), "r");
        ASSERT_NE(out, nullptr);
        std::string text;
        char buffer[512];
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, out)) text.append(buffer, n);
        // The output has been read to its end by now, so closing the pipe cannot cut the child off
        // while it writes. The result is again a wait status.
        const int rc = ::pclose(out);
        EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << flag;
        EXPECT_EQ(text, Usage) << flag;
    }
}

}  // namespace
}  // namespace server
