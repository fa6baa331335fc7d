// What the backend books, and never twice: requests sent again, limits on what a request may book,
// the achievements' conditions, and what the operator's log says of it all.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <thread>

#include "game/backend/StringCipher.h"
#include "server/Texts.h"
#include "server/store/PostgresConnection.h"
#include "server/store/SqliteConnection.h"
#include "tests/server/ServiceFixture.h"

namespace server {
namespace {

namespace backend = game::backend;
using backend::RequestKind;
using backend::SplitFields;
using game::catalogue::Stat;
using testing::StoreKind;

// The suite runs the service once on SQLite and once on PostgreSQL, and compares the stored
// account before and after sealed requests. Requests are sealed with the key the client holds when
// they are built. Exchange keeps the next key from the reply, while Send leaves the client's key
// alone, so a test chooses between moving on and repeating itself. An address built once and sent
// again is the same request; one built after a new key was stored is a different one.
constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();

class BookingTest : public testing::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so without
        // this check LoggedIn would run on a fixture that is not ready.
        if (IsSkipped() || HasFailure()) return;
        LoggedIn();
    }
    // The third field, a tenth of the points, does not decide what is booked: 20000 points send
    // 2000 there, yet the gold grows by 1500. Two calls with no key stored between them are sealed
    // with the same key.
    backend::BackendRequest Settlement(std::int64_t points) const {
        return client.Session(RequestKind::SettlementReportRequest,
                              {std::string(backend::SettlementValueA), std::string(backend::SettlementValueB),
                               std::to_string(points / 10), std::to_string(points)});
    }
    backend::BackendRequest Upgrade(const std::string& name) const {
        return client.Session(RequestKind::EquipmentRequest, {"plane", name, "upgrade", "1"});
    }
    // Shop offers and achievements are claimed in the same form, with the index, counted from one,
    // on both sides of the operation.
    backend::BackendRequest Claim(RequestKind kind, int index) const {
        const auto i = std::to_string(index);
        return client.Session(kind, {i, std::string(backend::ClaimOp), i}, "plane");
    }
    // Sends the request and keeps the next key its reply hands over.
    std::vector<std::string> Exchange(const backend::BackendRequest& request) {
        const auto reply = client.Exchange(request);
        const auto& info = backend::Describe(request.Kind());
        // Where the key stands and what separates the fields depends on the kind of request. Kinds
        // that hand over no key are split at '#'. No reply at all is treated as an empty one.
        auto fields = SplitFields(reply.value_or(""), info.nextKey ? info.nextKey->separator : '#');
        // Only a field of eight characters is taken as a key. After a refusal that carries none,
        // the client goes on with the key it has.
        if (info.nextKey && fields.size() > info.nextKey->index && fields[info.nextKey->index].size() == 8)
            client.StoreKey(fields[info.nextKey->index]);
        return fields;
    }
    // Writes past the protocol, to reach balances no short series of battles would. The account is
    // read and saved in one transaction, and value() throws if it does not exist.
    void SetBalances(std::int64_t gold, std::int64_t points) {
        store->Transact([&](store::Transaction& tx) {
            auto a = tx.FindAccount(id).value();
            a.gold = gold;
            a.points = points;
            tx.SaveAccount(a);
        });
    }
};
INSTANTIATE_TEST_SUITE_P(Stores, BookingTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         testing::StoreName);

TEST_P(BookingTest, ASettlementSentAgainGetsItsFirstReplyAndBooksOnce) {
    const auto before = Stored();
    const auto address = Settlement(20000).Address();
    const auto first = Send(address);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Send(address), first) << "the first reply, byte for byte";
    const auto after = Stored();
    EXPECT_EQ(after.gold - before.gold, 1500);
    EXPECT_EQ(after.points - before.points, 20000);
    EXPECT_EQ(after.battles, 1);
    // Five sends cost the ten tili of a single battle.
    EXPECT_EQ(after.tili, before.tili - 10);
    // The first send is not counted as a repeat, so five sends make four.
    EXPECT_EQ(log.Totals(), "settlement answered again 4");
}

TEST_P(BookingTest, TwentyCopiesAtOnceBookOnce) {
    const auto before = Stored();
    const auto address = Settlement(500).Address();
    std::vector<std::string> bodies(20);
    std::vector<std::thread> threads;
    // The bodies are sized beforehand and each thread writes only its own element, so they need no
    // lock. The index is captured by value because the loop goes on changing it. Handle is called
    // directly, since Send also adds to the fixture's shared list of statuses.
    for (std::size_t i = 0; i < bodies.size(); ++i)
        threads.emplace_back([&, i] { bodies[i] = service->Handle(address).body; });
    for (auto& t : threads) t.join();
    for (const auto& body : bodies) EXPECT_EQ(body, bodies.front());
    EXPECT_EQ(Stored().gold - before.gold, 50);
    EXPECT_EQ(Stored().battles, 1);
}

TEST_P(BookingTest, AnUpgradeAPurchaseAndAClaimSentAgainBookOnce) {
    const auto upgrade = Upgrade("lttj5").Address();
    const auto upgraded = Send(upgrade);
    EXPECT_EQ(Send(upgrade), upgraded);
    EXPECT_EQ(Send(upgrade), upgraded);
    EXPECT_EQ(StoredPart("plane", "lttj5")->level, 2) << "one paid level";
    // The account starts with 5000 gold and one level costs 2000; a repeat that booked again would
    // leave less.
    EXPECT_EQ(Stored().gold, 3000);
    EXPECT_EQ(Stored().upgrades, 1);

    Exchange(Settlement(0));  // a new key, and the battle the first achievement needs
    const auto purchase = Claim(RequestKind::ShopRequest, 2).Address();  // qlhf5 for 2000 gold
    const auto bought = Send(purchase);
    EXPECT_EQ(Send(purchase), bought);
    EXPECT_EQ(Stored().gold, 1000);
    EXPECT_EQ(StoredPart("plane", "qlhf5")->level, 1);

    // Send did not keep the key from the purchase's reply, so an exchange is needed before the
    // next claim. Zero points add a battle but no gold, which keeps the sums simple: 3000 - 2000 +
    // 500 = 1500.
    Exchange(Settlement(0));
    const auto claim = Claim(RequestKind::AchievementRequest, 1).Address();  // 500 gold
    const auto claimed = Send(claim);
    EXPECT_EQ(Send(claim), claimed);
    EXPECT_EQ(Stored().gold, 1500);
    EXPECT_EQ(log.Totals(), "achievement answered again 1, equipment answered again 2, shop answered again 1");
}

TEST_P(BookingTest, ADifferentRequestSealedWithThePreviousKeyStillBooks) {
    // Two battles reported with one key, the second sent before the first's reply came back.
    const auto first = Settlement(1000).Address();
    // Both are built before either is sent, so they share a key but differ in content. A repeat
    // must therefore be recognised by more than its key, or the second battle would get the first
    // one's reply.
    const auto second = Settlement(2000).Address();
    Send(first);
    Send(second);
    EXPECT_EQ(Stored().gold, 5000 + 100 + 200);
    Send(second);
    Send(first);
    EXPECT_EQ(Stored().gold, 5000 + 100 + 200) << "and each of them only once";
    EXPECT_EQ(Stored().battles, 2);
}

TEST_P(BookingTest, ARequestWhoseKeyTheAccountLeftBehindIsRefused) {
    const auto request = Settlement(1000);
    Exchange(request);
    // Call the settlement's key k0. Its reply brings k1 and the two profiles bring k2 and k3, so
    // k3 is now current and k2 the previous one. The record of the last profile, sealed with k2,
    // is the one that remains.
    Profile();
    Profile();  // two keys on: the settlement's key is neither the current nor the previous one
    const auto before = Stored();
    EXPECT_EQ(client.Exchange(request), std::string(backend::ForcedExitReply));
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(store->Transact([&](store::Transaction& tx) {
        return tx.connection().Query("SELECT COUNT(*) FROM replies WHERE object_id = $1", {id}).front().Int(0);
    }),
              1)
        << "only the last profile's record is left: the others' keys are no longer taken";
}

TEST_P(BookingTest, PointsPastOneBattlesMostBookTheMost) {
    const auto most = testing::LevelOneCatalogue().maxPoints;
    ASSERT_EQ(most, 500000);
    Exchange(Settlement(std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(Stored().points, most);
    // Points are cut to the most before the gold is worked out: 5000 + 450000 / 25 + 3000 = 26000.
    EXPECT_EQ(Stored().gold, 5000 + (most - 50000) / 25 + 3000);
}

TEST_P(BookingTest, EveryBalanceStaysWithinTheClientsRange) {
    // There is room for 10 gold and 1000 points, while the battle is worth 21000 gold and 500000
    // points. Both sums would pass 2147483647, so both must stop there.
    SetBalances(kMost - 10, kMost - 1000);
    const auto profile = Exchange(Settlement(500000));
    // Stops the test before the fields below are read past the end of a short reply.
    ASSERT_GE(profile.size(), 13u);
    EXPECT_EQ(Stored().gold, kMost);
    EXPECT_EQ(Stored().points, kMost);
    EXPECT_EQ(profile[5], std::to_string(kMost));
    EXPECT_EQ(profile[10], std::to_string(kMost));
    // A gift of gold at the most grants nothing more, and takes nothing either.
    EXPECT_EQ(Exchange(client.Session(RequestKind::GiftCodeRequest, {"WING01", "WING01"}))[1], backend::GrantedCode);
    EXPECT_EQ(Stored().gold, kMost);
    Exchange(Settlement(500000));
    EXPECT_EQ(Stored().gold, kMost);
    EXPECT_EQ(Stored().points, kMost);
}

TEST_P(BookingTest, AchievementsWaitForWhatTheServerCountedOfThePlay) {
    const auto catalogue = testing::LevelOneCatalogue();
    ASSERT_EQ(catalogue.items.achievements.size(), 6u);
    for (std::size_t i = 0; i < catalogue.items.achievements.size(); ++i) {
        const auto& needs = catalogue.items.achievements[i].needs;
        SCOPED_TRACE("achievement " + std::to_string(i + 1));
        // A new device gives a fresh account, so play done for one achievement cannot help the
        // next.
        LoggedIn("phone-achievement-" + std::to_string(i));
        const int index = static_cast<int>(i) + 1;
        const auto before = Stored();
        EXPECT_EQ(Exchange(Claim(RequestKind::AchievementRequest, index)).at(1), backend::ResultCodeD);
        EXPECT_EQ(Stored().gold, before.gold) << "refused, it grants nothing";
        // Play until the count is reached, then it is granted once.
        for (int step = 0; step < 64; ++step) {
            // The counts are read from the store, not from replies, because they are what the
            // claim is judged by. The 64 steps only bound the loop: if the count is never reached,
            // the claim after it fails the test.
            const auto a = Stored();
            const std::int64_t parts = store->Transact([&](store::Transaction& tx) { return tx.OwnedPartCount(id); });
            const std::int64_t count = needs.stat == Stat::Battles    ? a.battles
                                       : needs.stat == Stat::Points   ? a.points
                                       : needs.stat == Stat::Upgrades ? a.upgrades
                                                                      : parts;
            if (count >= needs.atLeast) break;
            // One step raises the count the achievement needs. Offers are bought in order by the
            // number of parts owned: with four parts it claims offer 1, with five offer 2.
            if (needs.stat == Stat::Upgrades) Exchange(Upgrade("lttj5"));
            else if (needs.stat == Stat::Parts) Exchange(Claim(RequestKind::ShopRequest, static_cast<int>(parts) - 3));
            else Exchange(Settlement(needs.stat == Stat::Points ? needs.atLeast : 0));
        }
        EXPECT_EQ(Exchange(Claim(RequestKind::AchievementRequest, index)).at(1), backend::GrantedCode);
        // The key has moved on since the grant, so this is a new claim and not a repeat, which
        // would have been answered with the grant again.
        EXPECT_EQ(Exchange(Claim(RequestKind::AchievementRequest, index)).at(1), backend::ResultCodeC);
    }
}

TEST_P(BookingTest, AFailureAnswers500AndTheLogSaysWhyButNoKeyIdOrCode) {
    // The code is redeemed first so that it has passed through the server and could have reached
    // the log.
    EXPECT_EQ(Exchange(client.Session(RequestKind::GiftCodeRequest, {"WING01", "WING01"}))[1], backend::GrantedCode);
    // This is the key the settlement below is sealed with.
    const auto key = client.SessionKey().value();
    // The table of first replies goes from under the running service.
    if (GetParam() == StoreKind::Sqlite) store::SqliteConnection(database->address()).Execute("DROP TABLE replies");
    else store::PostgresConnection(database->address()).Execute("DROP TABLE replies");
    statuses.clear();
    Send(Settlement(100).Address());
    EXPECT_EQ(statuses, std::vector<int>{500});
    Send("/profile?id=x&name=y&session=z");
    const std::string text = logText.str();
    EXPECT_NE(text.find(" ERROR 500 settlement: "), std::string::npos) << text;
    EXPECT_NE(text.find("replies"), std::string::npos) << "the reason: " << text;
    // The reason may name the table, but nothing that identifies the account or its session, nor
    // the redeemed code.
    for (const std::string& secret : {key, id, std::string("WING01"), client.storedId, client.sessionValue})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
    // The failed settlement has its own error line and does not appear in the totals.
    EXPECT_EQ(log.Totals(), "profile malformed 1");
}

TEST_P(BookingTest, TextTheDatabaseCannotKeepIsRefusedNotFailed) {
    const backend::StringCipher cipher(client.config());
    // An identity whose name holds a zero byte, a device of bytes no text is made of, a part name
    // with a zero byte: each a clear refusal or an answer, never a 500.
    testing::ProtocolClient odd(client.config(), "", [this](const std::string& t) { return Send(t); });
    odd.storedId = cipher.EncryptDefault(id);
    // The explicit length keeps the zero byte and what follows; without it the string would end at
    // "Pi". The part name below needs the same.
    odd.storedName = cipher.EncryptDefault(std::string("Pi\0lot", 6));
    statuses.clear();
    EXPECT_EQ(odd.Login().value_or("").size(), 2u);
    Send("/account/login?device=ph\xff\xfe");
    EXPECT_EQ(
        Exchange(client.Session(RequestKind::EquipmentRequest, {"plane", std::string("lt\0tj5", 6), "query", "1"}))
            .at(1),
        "0");
    // In order: the odd login, the device, the part. Only the device's raw bytes are turned away
    // by status; the other two are answered in the body.
    EXPECT_EQ(statuses, (std::vector<int>{200, 400, 200}));
}

}  // namespace
}  // namespace server
