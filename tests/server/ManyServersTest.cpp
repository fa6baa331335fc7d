// Several lanewing-server processes on one PostgreSQL database, as behind a load balancer: many
// accounts settle battles, buy and upgrade at once, each request to whichever server, and send
// requests again to other servers; every balance ends exactly as the replies said.
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/backend/Fields.h"
#include "game/backend/ReplyDecoding.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/SettlementAmount.h"
#include "game/backend/StringCipher.h"
#include "game/backend/Texts.h"
#include "server/Catalogue.h"
#include "server/store/Store.h"
#include "tests/TempDir.h"
#include "tests/server/ProtocolClient.h"
#include "tests/server/ServerProcess.h"
#include "tests/server/TestStores.h"

namespace server {
namespace {

namespace backend = game::backend;
using backend::RequestKind;
using backend::SplitFields;

// Three server processes share one database and one cipher configuration, and twelve threads each
// play one account against them. A thread adds up in its own Expected what the replies granted,
// while its requests move from server to server. Once the threads have joined and the servers have
// stopped, the stored accounts must equal those sums. Threads write only their own elements of the
// shared vectors, and the two counters they share are atomic.
backend::CipherConfig TestConfig() { return backend::CipherConfig{"M4ny!srv", "iv-m4ny5", "Rep1y!k9"}; }

// What the replies said an account has.
struct Expected {
    // Points, battles and upgrades start at zero like a new account's; gold and jinghe are set
    // from the catalogue after login.
    std::int64_t gold = 0, jinghe = 0, points = 0, battles = 0, upgrades = 0;
};

TEST(ManyServers, ServersOnOnePostgresDatabaseKeepEveryBooking) {
    LANEWING_NEED_STORE(testing::StoreKind::Postgres);
    const testing::TestDatabase database(testing::StoreKind::Postgres);
    tests::TempDir dir("many");
    constexpr int kServers = 3, kAccounts = 12, kRounds = 12;
    std::vector<std::unique_ptr<testing::ServerProcess>> servers;
    for (int i = 0; i < kServers; ++i)
        servers.push_back(std::make_unique<testing::ServerProcess>(dir.path(), TestConfig(), std::filesystem::path(),
                                                                   std::map<std::string, std::string>{},
                                                                   std::filesystem::path(), database.address()));
    // Each call makes its own client, so threads share no connection. The target is already
    // encoded, and encoding it again would change the sealed request. A failed connection and a
    // status other than 200 both come back as an empty string.
    const auto send = [&](int server, const std::string& target) {
        httplib::Client http(servers[static_cast<std::size_t>(server)]->base());
        http.set_url_encode(false);
        const auto result = http.Get(target);
        return result && result->status == 200 ? result->body : std::string();
    };
    const Catalogue catalogue =
        Catalogue::Load(LANEWING_SOURCE_DIR "/server/catalogue.json", LANEWING_ASSETS_DIR "/catalogue.json");
    // One price is used for all upgrades below, taken at the level a new account's parts have.
    const auto upgradeCost = catalogue.items.Upgrade(1, catalogue.items.loadoutLevel)->cost;  // lttj5, jinghe

    std::vector<std::string> ids(kAccounts);
    std::vector<Expected> expected(kAccounts);
    std::atomic<int> failures{0}, replaysOff{0};
    std::vector<std::thread> players;
    for (int a = 0; a < kAccounts; ++a) {
        players.emplace_back([&, a] {
            // Fixed seeds repeat the same battles in every run. They start at one because this
            // generator turns a seed of zero into one, which would give the first two accounts the
            // same points.
            std::minstd_rand random(static_cast<unsigned>(a + 1));
            int at = a % kServers;  // the server the balancer picks for the next request
            testing::ProtocolClient client(TestConfig(), "", [&](const std::string& target) {
                const int server = at;
                // Moves on after each request the client sends itself: from server 2 to 0, then 1.
                // The settlements below call send directly and leave it where it is.
                at = (at + 1) % kServers;
                return send(server, target);
            });
            client.SignUp("player-" + std::to_string(a));
            // The client holds its id encrypted; the store is asked for the plain one at the end.
            ids[static_cast<std::size_t>(a)] =
                backend::StringCipher(client.config()).DecryptDefault(client.storedId).value();
            // Ends this player only. The failure is counted because the main thread does the
            // checking after the join.
            if (!client.Login()) return void(++failures);
            Expected& e = expected[static_cast<std::size_t>(a)];
            e.gold = catalogue.account.gold;
            e.jinghe = catalogue.account.jinghe;
            // Must run before the next request is built, or that one would be sealed with an older
            // key. A reply without a key of eight characters counts as a failure.
            const auto keyAt = [&](const std::vector<std::string>& fields, std::size_t i) {
                if (fields.size() > i && fields[i].size() == 8) client.StoreKey(fields[i]);
                else ++failures;
            };
            for (int round = 0; round < kRounds; ++round) {
                // A battle's settlement, its reply lost and the same request sent to two other
                // servers at once: booked once.
                const auto points = static_cast<std::int64_t>(random() % 60000);
                const auto settle =
                    client.Session(RequestKind::SettlementReportRequest,
                                   {std::string(backend::SettlementValueA), std::string(backend::SettlementValueB), "0",
                                    std::to_string(points)});
                // The body is kept as it came, still encoded, so the repeats are compared byte for
                // byte.
                const auto first = send(at, settle.Address());
                std::string again[2];
                // With at = 1, the first send goes to server 1 and the repeats to 2 and 0
                // together. The two threads write different elements, and the join comes before
                // either is read.
                std::thread other([&] { again[0] = send((at + 1) % kServers, settle.Address()); });
                again[1] = send((at + 2) % kServers, settle.Address());
                other.join();
                if (again[0] != first || again[1] != first) ++replaysOff;
                const auto reply = backend::DecodeReply(client.config(), settle, first);
                if (!reply) return void(++failures);
                keyAt(SplitFields(*reply, '&'), 4);
                // The gold follows from the points alone; the zero sent as the amount in the
                // request must not matter.
                e.gold += backend::SettlementAmount(points);
                e.points += points;
                ++e.battles;
                // Rounds 1, 5 and 9 try an upgrade, so an account gets three attempts.
                if (round % 4 == 1) {
                    // The upgrade the card sends: paid in crystal cores while they last.
                    const auto up = client.Exchange(
                        client.Session(RequestKind::EquipmentRequest, {"plane", "lttj5", "upgrade", "1"}));
                    const auto fields = SplitFields(up.value_or(""), '#');
                    keyAt(fields, 3);
                    // Any other answer leaves the sums alone, so an upgrade refused for want of
                    // jinghe must not cost gold either.
                    if (fields.size() > 4 && fields[4] == "1") {
                        e.jinghe -= upgradeCost;
                        ++e.upgrades;
                    }
                }
                if (round == 5) {
                    // The second offer, bought twice over: once.
                    for (int n = 0; n < 2; ++n) {
                        // The second purchase is sealed with the key from the first one's reply,
                        // so it is a new request and not a repeat. Only a granted reply lowers the
                        // expected gold.
                        const auto bought = client.Exchange(client.Session(
                            RequestKind::ShopRequest, {"2", std::string(backend::ClaimOp), "2"}, "plane"));
                        const auto fields = SplitFields(bought.value_or(""), '&');
                        keyAt(fields, 0);
                        if (fields.size() > 1 && fields[1] == backend::GrantedCode)
                            e.gold -= catalogue.offers.at(1).price;
                    }
                }
            }
        });
    }
    // The ids, the sums and the counters may be read only after this.
    for (auto& p : players) p.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(replaysOff, 0) << "a request sent again is answered as the first time, by any server";
    // The servers are stopped before the store is read, so nothing is still being written. Each
    // must also end by itself with status 0 when asked to.
    for (auto& s : servers) EXPECT_EQ(WEXITSTATUS(s->Stop(SIGTERM)), 0);

    const auto store = database.Open();
    for (int a = 0; a < kAccounts; ++a) {
        SCOPED_TRACE("account " + std::to_string(a));
        const auto& e = expected[static_cast<std::size_t>(a)];
        const auto stored =
            store->Transact([&](store::Transaction& tx) { return tx.FindAccount(ids[static_cast<std::size_t>(a)]); });
        // Leaves the test when an account is missing, before the lines below dereference it.
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->gold, e.gold);
        EXPECT_EQ(stored->jinghe, e.jinghe);
        EXPECT_EQ(stored->points, e.points);
        EXPECT_EQ(stored->battles, e.battles);
        EXPECT_EQ(stored->upgrades, e.upgrades);
        // The division rounds down: 25 jinghe at a price of 10 would pay for two upgrades and
        // leave 5. It holds while the starting jinghe pays for no more than the three attempts
        // made.
        EXPECT_EQ(e.upgrades, catalogue.account.jinghe / upgradeCost) << "every upgrade it could pay for";
    }
}

}  // namespace
}  // namespace server
