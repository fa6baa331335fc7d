/*
 * Runs the backend service inside the test process, mostly through a protocol client fed by the
 * game's own request builders, sometimes with bare request targets. Account state is read back
 * from the store to confirm what a reply says. Many replies hand over a new session key, at a
 * position that depends on the request kind; the previous key still works, but the one before it
 * does not, so the client has to store new keys as it goes. The suites with a store parameter run
 * on SQLite and on Postgres; the catalogue and README checks do not.
 */
#include "server/BackendService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/backend/Fields.h"
#include "game/backend/ReplyDecoding.h"
#include "game/backend/ReplyFields.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/StringCipher.h"
#include "game/backend/Texts.h"
#include "server/Catalogue.h"
#include "server/Texts.h"
#include "tests/TempDir.h"
#include "tests/server/ProtocolClient.h"
#include "tests/server/ServiceFixture.h"

namespace server {
namespace {

namespace backend = game::backend;
using backend::RequestKind;
using backend::SplitFields;
using store::Account;
using testing::kItemsFile;
using testing::kServerFile;
using testing::StoreKind;

// Tests that build a service of their own use the fixture's configuration, so that a client and
// its service seal with the same keys.
backend::CipherConfig TestConfig() { return testing::ServiceConfig(); }

class BackendServiceTest : public testing::ServiceTest {};
// Every TEST_P of the suite runs once per store kind, with the kind's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Stores, BackendServiceTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         testing::StoreName);

TEST_P(BackendServiceTest, ThePrivacyPageIsServedAsPlainText) {
    const auto reply = service->Handle(std::string(backend::PrivacyPagePiece));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.contentType, TextContentType);
    EXPECT_NE(reply.body.find("privacy"), std::string::npos);
    // The path has to match as a whole; a longer one below it is not the page.
    EXPECT_EQ(service->Handle("/privacy/more").status, 404);
}

TEST_P(BackendServiceTest, FirstIdentityCreatesTheAccountWithTheDefaultProfile) {
    LoggedIn();
    const auto fields = Profile();
    ASSERT_EQ(fields.size(), 13u);
    // The first four fields are the loadout, each a part and its level joined by '#'.
    EXPECT_EQ(fields[0], "lttj5#1");
    EXPECT_EQ(fields[1], "hjzj#1");
    EXPECT_EQ(fields[2], "sdmy5#1");
    EXPECT_EQ(fields[3], "xhdd5#1");
    // The next session key, always eight characters long; its value differs from run to run, so
    // only the length is checked.
    EXPECT_EQ(fields[4].size(), 8u);
    EXPECT_EQ(fields[5], "5000");
    EXPECT_EQ(fields[9], "0");
    EXPECT_EQ(fields[11], "50");
    EXPECT_EQ(fields[12], "Good luck, pilot");
}

// The screens read the profile by the named positions: each must hold what the server wrote there.
TEST_P(BackendServiceTest, TheProfileFieldsSitWhereTheScreensReadThem) {
    namespace f = backend::profile_field;
    LoggedIn();
    // Each balance gets a value of its own, so two swapped positions cannot pass unnoticed. The
    // row is saved straight into the store, past the service.
    Account a = Stored();
    a.gold = 11;
    a.zuanshi = 12;
    a.jinghe = 13;
    a.shengjin = 14;
    a.buff = 2;
    a.points = 16;
    a.text = "hello";
    store->Transact([&](store::Transaction& tx) { tx.SaveAccount(a); });
    const auto fields = Profile();
    ASSERT_EQ(fields.size(), f::Count);
    EXPECT_EQ(fields[f::FirstSlot], "lttj5#1");
    EXPECT_EQ(fields[f::FirstSlot + f::SlotCount - 1], "xhdd5#1");
    EXPECT_EQ(fields[f::NextKey].size(), 8u);
    EXPECT_EQ(fields[f::Gold], "11");
    EXPECT_EQ(fields[f::Zuanshi], "12");
    EXPECT_EQ(fields[f::Jinghe], "13");
    EXPECT_EQ(fields[f::Shengjin], "14");
    EXPECT_EQ(fields[f::Buff], "2");
    EXPECT_EQ(fields[f::Points], "16");
    // Stamina was not set above, so the reply is compared with the stored row instead of a fixed
    // number.
    EXPECT_EQ(fields[f::Stamina], std::to_string(Stored().tili));
    EXPECT_EQ(fields[f::Text], "hello");
}

TEST_P(BackendServiceTest, LoadoutDownloadAnswersLikeTheProfile) {
    LoggedIn();
    const auto reply = client.Exchange(backend::MakeLoadoutDownloadRequest(client.config(), client.Inputs()));
    ASSERT_TRUE(reply);
    const auto fields = SplitFields(*reply, '&');
    ASSERT_EQ(fields.size(), 13u);
    EXPECT_EQ(fields[0], "lttj5#1");
}

TEST_P(BackendServiceTest, OperationRequestsAnswerThroughTheFixedChain) {
    LoggedIn();
    // Taken once and used for all three requests: this works because none of them replaces the
    // session key.
    const auto in = client.Inputs();
    const auto ask = [&](RequestKind kind, std::string_view op, std::string_view name) {
        return client.Exchange(backend::MakeOperationRequest(kind, client.config(), in, op, in.storedId, name));
    };
    EXPECT_EQ(ask(RequestKind::VersionCheckRequest, "version", in.storedName), "1");
    const auto news = ask(RequestKind::AnnouncementRequest, backend::AnnouncementCacheKey, in.storedName);
    ASSERT_TRUE(news);
    EXPECT_EQ(SplitFields(*news, '#').size(), 6u);
    // The gate's name goes where the other two send the stored account name, and is enciphered
    // with the default cipher first.
    const auto gate = ask(RequestKind::UnlockGateRequest, "endless",
                          backend::StringCipher(client.config()).EncryptDefault("EndlessGate"));
    EXPECT_EQ(gate, std::string(backend::OnValue));
    // Operation requests leave the key where it was.
    EXPECT_EQ(client.Inputs().session.SessionKey, in.session.SessionKey);
    // The key from before the three requests still opens the profile.
    EXPECT_EQ(Profile().size(), 13u);
}

TEST_P(BackendServiceTest, RefusedSessionGetsTheForcedExitReplyInTheKindsChain) {
    LoggedIn();
    // Eight characters like an issued key, but belonging to no session.
    client.StoreKey("Unknown1");
    const auto in = client.Inputs();
    // These kinds do not all seal their replies alike. Exchange decodes each reply by its own
    // request, so the notice is readable only if the service sealed it the way that kind expects.
    const backend::BackendRequest requests[] = {
        backend::MakeProfileRequest(client.config(), in),
        backend::MakeOperationRequest(RequestKind::AnnouncementRequest, client.config(), in,
                                      backend::AnnouncementCacheKey, in.storedId, in.storedName),
        client.Session(RequestKind::EquipmentRequest, {"plane", "lttj5", "query", "1"}),
        client.Session(RequestKind::GiftCodeRequest, {"LANE2026", "LANE2026"}),
    };
    for (const auto& request : requests) {
        const auto decoded = client.Exchange(request);
        EXPECT_EQ(decoded, std::string(backend::ForcedExitReply)) << request.LogAddress();
    }
    // The version check alone is answered, so a device whose key was lost can still sign in.
    EXPECT_EQ(client.Exchange(backend::MakeOperationRequest(RequestKind::VersionCheckRequest, client.config(), in,
                                                            "version", in.storedId, in.storedName)),
              "1");
    // The fixed chain needs no key, so even an unreadable session value gets the notice.
    const auto garbage =
        backend::DecodeReply(client.config(), requests[1], Send("/operation?op=a&id=b&session=c&name=d"));
    // requests[1] only tells DecodeReply which kind of reply to expect; the target that was sent
    // is the handwritten one, whose session value is no sealed key.
    EXPECT_EQ(garbage, std::string(backend::ForcedExitReply));
    EXPECT_TRUE(backend::IsForcedExit(RequestKind::ProfileRequest, std::string(backend::ForcedExitReply)));
    // The same text counts as a forced exit for one kind and not for another, so the caller has to
    // pass the kind that was asked.
    EXPECT_FALSE(backend::IsForcedExit(RequestKind::GiftCodeRequest, std::string(backend::ForcedExitReply)));
}

TEST_P(BackendServiceTest, AnotherAccountsIdWithAValidKeyIsRefused) {
    LoggedIn("phone-1");
    const auto key = client.sessionValue;
    client.SetAccount(IssuedId("phone-2"), "Intruder");
    // Put back after the change of account, so the request pairs phone-2's id with phone-1's key.
    // Both are genuine; only the pairing is wrong.
    client.sessionValue = key;
    EXPECT_EQ(client.Exchange(backend::MakeProfileRequest(client.config(), client.Inputs())),
              std::string(backend::ForcedExitReply));
}

TEST_P(BackendServiceTest, RotationAcceptsThePreviousKeyAndHandsOverTheCurrentOne) {
    LoggedIn();
    const auto k1 = *client.SessionKey();
    // Two requests built with k1 before either reply arrives.
    const auto first = backend::MakeProfileRequest(client.config(), client.Inputs());
    const auto second = backend::MakeProfileRequest(client.config(), client.Inputs());
    // The second request overtakes the first. It moves the account from k1 to k2, so the first one
    // arrives with a key that is already the previous one. SendRaw returns the bodies undecoded,
    // and each is decoded below against its own request.
    const auto secondBody = client.SendRaw(second);
    const auto firstBody = client.SendRaw(first);
    const auto secondReply = backend::DecodeReply(client.config(), second, secondBody);
    const auto firstReply = backend::DecodeReply(client.config(), first, firstBody);
    ASSERT_TRUE(firstReply && secondReply);
    const auto k2 = SplitFields(*secondReply, '&')[4];
    EXPECT_NE(k2, k1);
    // The late request must not rotate again: it gets k2 as well. Whichever reply the client
    // handles last, it ends up with the current key.
    EXPECT_EQ(SplitFields(*firstReply, '&')[4], k2);

    client.StoreKey(k2);
    // Using k2 moves the account on to k3, which leaves k2 as the previous key and k1 two steps
    // back.
    const auto k3 = Profile()[4];
    EXPECT_NE(k3, k2);
    // Two keys back is refused.
    client.StoreKey(k1);
    EXPECT_EQ(client.Exchange(backend::MakeProfileRequest(client.config(), client.Inputs())),
              std::string(backend::ForcedExitReply));
    // The refusal above did not end the session: its newest key still works.
    client.StoreKey(k3);
    EXPECT_EQ(Profile().size(), 13u);
}

TEST_P(BackendServiceTest, NewIdentityStartsANewSession) {
    LoggedIn();
    const auto old = client.sessionValue;
    ASSERT_TRUE(client.Login());
    // A second login gives a different session value, and the profile is then read with that one.
    EXPECT_NE(client.sessionValue, old);
    EXPECT_EQ(Profile().size(), 13u);
}

TEST_P(BackendServiceTest, OnlyIdsTheAccountServiceIssuedGetASession) {
    // The last id has the length and the digits of an issued one, so looking right is not enough:
    // the service must have issued it.
    for (const std::string& account : std::vector<std::string>{"object-1", "planetest", std::string(32, '0')}) {
        client.SetAccount(account, "Pilot");
        const auto decoded = client.Login();
        ASSERT_TRUE(decoded) << account;
        // A refused login decodes to a two-character code, an accepted one to the eight-character
        // key. The length tells them apart, and after a refusal the client is still without a
        // session.
        EXPECT_EQ(decoded->size(), 2u) << account;
        EXPECT_EQ(client.sessionValue, backend::SessionDefault) << account;
    }
    const auto issued = IssuedId("phone-9");
    EXPECT_EQ(issued.size(), 32u);
    // An issued id is 32 lowercase hexadecimal digits.
    EXPECT_EQ(issued.find_first_not_of("0123456789abcdef"), std::string::npos);
    client.SetAccount(issued, "Pilot");
    EXPECT_EQ(client.Login()->size(), 8u);
}

TEST_P(BackendServiceTest, RefusedAccountLoginsAnswerTheirCode) {
    service->RefuseAccountLogins(80002);
    const auto reply = service->Handle("/account/login?device=phone-1");
    // The exact status is left open; the code in the body is what has to come through unchanged.
    EXPECT_GE(reply.status, 400);
    EXPECT_EQ(nlohmann::json::parse(reply.body)["code"], 80002);
}

TEST_P(BackendServiceTest, IdentityWithAnUnreadableIdGetsATwoCharacterCode) {
    // Set directly instead of through SetAccount, so the value goes out as it stands. '!' is not
    // in the base64 alphabet, so it cannot be decoded.
    client.storedId = "not-base64!";
    client.storedName = "x";
    const auto decoded = client.Login();
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), 2u);
    EXPECT_EQ(client.sessionValue, backend::SessionDefault);
}

TEST_P(BackendServiceTest, ShopListsNineOffersAndSellsEachPartOnce) {
    LoggedIn();
    // Sends the index twice, as the request requires, and stores the next key from the reply's
    // first field, so the calls below can follow one another.
    const auto shop = [&](std::string_view op, std::string_view index) {
        const auto reply = client.Exchange(client.Session(RequestKind::ShopRequest,
                                                          {std::string(index), std::string(op), std::string(index)},
                                                          std::string(backend::PlaneCategory)));
        EXPECT_TRUE(reply);
        auto fields = SplitFields(reply.value_or(""), '&');
        client.StoreKey(fields[0]);
        return fields;
    };
    const auto list = shop(backend::ListOp, "1");
    // The next key and nine offers.
    ASSERT_EQ(list.size(), 10u);
    // An offer reads part, category, price, currency.
    EXPECT_EQ(list[1], "cyyl5#Plane#3000#gold");
    for (std::size_t i = 1; i < 10; ++i) EXPECT_EQ(SplitFields(list[i], '#').size(), 4u) << list[i];
    EXPECT_EQ(shop(backend::ClaimOp, "1")[1], backend::GrantedCode);
    // The part is owned by now, so a second purchase is refused.
    EXPECT_EQ(shop(backend::ClaimOp, "1")[1], backend::ResultCodeE);
    EXPECT_EQ(shop(backend::ClaimOp, "9")[1], backend::ResultCodeB);  // no shengjin
    // One past the last offer. An index that is no number gets the same code.
    EXPECT_EQ(shop(backend::ClaimOp, "10")[1], backend::ResultCodeD);
    EXPECT_EQ(shop(backend::ClaimOp, "x")[1], backend::ResultCodeD);
    // 5000 - 3000: only the first claim was charged, none of the four refused ones.
    EXPECT_EQ(Profile()[5], "2000");
}

TEST_P(BackendServiceTest, AchievementsAreClaimedOnce) {
    LoggedIn();
    // Built like the shop helper: the index twice, and the next key from field 0.
    const auto claim = [&](std::string_view op, std::string_view index) {
        const auto reply = client.Exchange(client.Session(
            RequestKind::AchievementRequest, {std::string(index), std::string(op), std::string(index)}, "plane"));
        auto fields = SplitFields(reply.value_or(""), '&');
        client.StoreKey(fields[0]);
        return fields;
    };
    // The next key and six achievements.
    EXPECT_EQ(claim(backend::ListOp, "1").size(), 7u);
    EXPECT_EQ(claim(backend::ClaimOp, "1")[1], backend::ResultCodeD) << "no battle settled yet";
    // A battle with 0 points earns no gold, so it opens the achievement without disturbing the
    // balance checked at the end.
    Settle(0);
    EXPECT_EQ(claim(backend::ClaimOp, "1")[1], backend::GrantedCode);
    EXPECT_EQ(claim(backend::ClaimOp, "1")[1], backend::ResultCodeC);
    // Indexes start at 1, so 0 names no entry.
    EXPECT_EQ(claim(backend::ClaimOp, "0")[1], backend::ResultCodeD);
    // 5000 and the 500 of the one granted claim.
    EXPECT_EQ(Profile()[5], "5500");
}

TEST_P(BackendServiceTest, SettlementBooksTheAmountAndRotates) {
    LoggedIn();
    const auto before = *client.SessionKey();
    const auto reply = client.Exchange(
        client.Session(RequestKind::SettlementReportRequest,
                       {std::string(backend::SettlementValueA), std::string(backend::SettlementValueB), "13", "133"}));
    ASSERT_TRUE(reply);
    const auto fields = SplitFields(*reply, '&');
    ASSERT_GE(fields.size(), 5u);
    // The settlement reply carries the next key in field 4, like the profile, and it has to be a
    // new one.
    EXPECT_NE(fields[4], before);
    client.StoreKey(fields[4]);
    const auto profile = Profile();
    // 5000 + 13.
    EXPECT_EQ(profile[5], "5013");
    EXPECT_EQ(profile[10], "133");
}

TEST_P(BackendServiceTest, GiftCodesGrantOnceAndKeepTheKey) {
    LoggedIn();
    const auto key = client.sessionValue;
    // Stores no key: a gift reply carries none, and the session value has to be the same after all
    // three calls.
    const auto gift = [&](std::string code) {
        const auto reply = client.Exchange(client.Session(RequestKind::GiftCodeRequest, {code, code}));
        return SplitFields(reply.value_or(""), '#');
    };
    EXPECT_EQ(gift("LANE2026"), (std::vector<std::string>{"gift", "granted", "mzhd5", "Plane"}));
    EXPECT_EQ(gift("LANE2026")[1], GiftUsedText);
    EXPECT_EQ(gift("NOPE99")[1], backend::InvalidGiftCode);
    EXPECT_EQ(client.sessionValue, key);
    EXPECT_EQ(Profile().size(), 13u);
}

TEST_P(BackendServiceTest, EquipmentQueryKeepsTheKeyUpgradeAndEquipRotate) {
    LoggedIn();
    // Leaves storing the key to the caller, because the test compares the key of a query with that
    // of an upgrade.
    const auto equipment = [&](std::string category, std::string name, std::string action, std::string tier) {
        const auto reply =
            client.Exchange(client.Session(RequestKind::EquipmentRequest, {category, name, action, tier}));
        return SplitFields(reply.value_or(""), '#');
    };
    const auto key = *client.SessionKey();
    const auto query = equipment("plane", "lttj5", "query", "1");
    ASSERT_GE(query.size(), 4u);
    // The reply's fields: 1 is the level, 2 whether the part is equipped, 3 the session key. An
    // upgrade adds the result code in 4 and the remaining gold in 5.
    EXPECT_EQ(query[1], "1");
    EXPECT_EQ(query[2], backend::OnValue);
    EXPECT_EQ(query[3], key);

    const auto upgrade = equipment("plane", "lttj5", "upgrade", "1");
    ASSERT_EQ(upgrade.size(), 8u);
    EXPECT_EQ(upgrade[1], "2");
    EXPECT_EQ(upgrade[4], "1");
    // 5000 - 2000, the price of one upgrade of this part.
    EXPECT_EQ(upgrade[5], "3000");
    EXPECT_NE(upgrade[3], key);
    client.StoreKey(upgrade[3]);

    const auto notOwned = equipment("plane", "zhzx", "equip", "2");
    // A part the account does not own has level 0 and stays off, yet its reply still holds a key
    // to go on with.
    EXPECT_EQ(notOwned[1], "0");
    EXPECT_EQ(notOwned[2], backend::OffValue);
    client.StoreKey(notOwned[3]);
    EXPECT_EQ(equipment("plane", "zhzx", "upgrade", "2")[4], "2");
    // The key in the last reply was not stored. The profile can still be read, because the
    // client's key is at worst the previous one. Only the upgrade that was paid for shows in the
    // loadout.
    EXPECT_EQ(Profile()[0], "lttj5#2");
}

// Upgrades and purchases are priced from the catalogue and the account, whatever the request says.
class TrustTest : public testing::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function only, so it has
        // to be checked here before logging in.
        if (IsSkipped() || HasFailure()) return;
        LoggedIn();
    }

    std::vector<std::string> Equipment(std::string name, std::string action, std::string tier) {
        const auto reply =
            client.Exchange(client.Session(RequestKind::EquipmentRequest, {"plane", name, action, tier}));
        auto fields = SplitFields(reply.value_or(""), '#');
        // A refused request decodes to nothing and has no fourth field; the client then keeps the
        // key it has.
        if (fields.size() > 3) client.StoreKey(fields[3]);
        return fields;
    }
    // `again` is the repeated index. Left empty, it equals `index`, as in a proper request; a
    // different value makes a request that contradicts itself.
    std::vector<std::string> ListOrClaim(RequestKind kind, std::string index, std::string again = {}) {
        const auto reply = client.Exchange(
            client.Session(kind, {index, std::string(backend::ClaimOp), again.empty() ? index : again}, "plane"));
        auto fields = SplitFields(reply.value_or(""), '&');
        // The length check keeps anything but a key from replacing the stored one, such as the
        // empty text of a refused request.
        if (!fields.empty() && fields[0].size() == 8) client.StoreKey(fields[0]);
        return fields;
    }
};
INSTANTIATE_TEST_SUITE_P(Stores, TrustTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         testing::StoreName);

TEST_P(TrustTest, AnUnreadableOrOutOfRangeTierIsRefusedAndChangesNothing) {
    const auto before = Stored();
    // "1x" and " 1" would get past a lenient number parser, 0 and 7 lie just outside the tiers 1
    // to 6, and the last value overflows 64 bits.
    for (const std::string tier : {"", "x", "1x", " 1", "0", "7", "-1", "99999999999999999999"}) {
        SCOPED_TRACE("tier '" + tier + "'");
        // Emptied before each request, so the comparison below sees the status of this one alone.
        statuses.clear();
        EXPECT_FALSE(
            client.Exchange(client.Session(RequestKind::EquipmentRequest, {"plane", "lttj5", "upgrade", tier})));
        EXPECT_EQ(statuses, std::vector<int>{400});
        const auto after = Stored();
        EXPECT_EQ(after.gold, before.gold);
        // No rotation either: a refused request must not cost the client its key.
        EXPECT_EQ(after.sessionKey, before.sessionKey);
        EXPECT_EQ(StoredPart("plane", "lttj5")->level, 1);
    }
    // A query sends the tier as well; it needs to be a number there too.
    statuses.clear();
    client.Exchange(client.Session(RequestKind::EquipmentRequest, {"plane", "lttj5", "query", "one"}));
    EXPECT_EQ(statuses, std::vector<int>{400});
    // After all the refusals the same session still upgrades.
    EXPECT_EQ(Equipment("lttj5", "upgrade", "1")[4], "1");
}

TEST_P(TrustTest, UpgradesCostThePartsOwnTierNotTheOneSent) {
    // lttj5 has the default tier 1 (2000 gold below level 60), cyyl5 tier 2 (3000).
    EXPECT_EQ(Equipment("lttj5", "upgrade", "6")[5], "3000");
    // Costs the remaining 3000 gold, so the balance starts from 0 for the next step.
    EXPECT_EQ(ListOrClaim(RequestKind::ShopRequest, "1")[1], backend::GrantedCode);  // cyyl5, 3000 gold
    EXPECT_EQ(Stored().gold, 0);
    // 31990 points give 1000 + 21990 / 20 = 2099 gold, whatever amount is sent. The reply's key is
    // dropped here, so the next request goes out with the previous one, which is still accepted.
    client.Exchange(client.Session(RequestKind::SettlementReportRequest,
                                   {std::string(backend::SettlementValueA), std::string(backend::SettlementValueB), "0",
                                    "31990"}));  // 2099 gold: enough for tier 1, short of tier 2
    EXPECT_EQ(Stored().gold, 2099);
    // The request says tier 1, whose 2000 gold the account could pay. The refusal shows that
    // cyyl5's own 3000 was asked.
    EXPECT_EQ(Equipment("cyyl5", "upgrade", "1")[4], "3");
    EXPECT_EQ(Stored().gold, 2099);
}

TEST_P(TrustTest, SettlementBooksTheGoldOfThePointsNotTheAmountSent) {
    const struct {
        const char* amount;
        const char* points;
        // What the account must gain, whatever `amount` claims.
        std::int64_t gold, points_;
    } cases[] = {
        {"13", "133", 13, 133},      {"999999", "133", 13, 133},     {"1000", "10000", 1000, 10000},
        {"0", "10020", 1001, 10020}, {"3000", "50000", 3000, 50000}, {"1", "100000", 5000, 100000},
        {"-86", "-867", 0, 0},
    };
    // The account carries over from case to case, so each one compares the gain instead of the
    // balance. The last case has negative points, which book neither gold nor points and must not
    // take anything away.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " for " + c.points);
        const auto before = Stored();
        const auto reply = client.Exchange(client.Session(
            RequestKind::SettlementReportRequest,
            {std::string(backend::SettlementValueA), std::string(backend::SettlementValueB), c.amount, c.points}));
        ASSERT_TRUE(reply);
        // Settlements rotate the key; without this the third case would come with a key two steps
        // old.
        client.StoreKey(SplitFields(*reply, '&')[4]);
        EXPECT_EQ(Stored().gold - before.gold, c.gold);
        EXPECT_EQ(Stored().points - before.points, c.points_);
    }
    const auto before = Stored();
    // The amount must be a number although it does not decide the gold, the points must not be
    // empty, and both leading values must be the agreed ones.
    for (const auto& values : std::vector<std::vector<std::string>>{
             {std::string(backend::SettlementValueA), std::string(backend::SettlementValueB), "lots", "133"},
             {std::string(backend::SettlementValueA), std::string(backend::SettlementValueB), "13", ""},
             {"other", std::string(backend::SettlementValueB), "13", "133"},
             {std::string(backend::SettlementValueA), "other", "13", "133"}}) {
        statuses.clear();
        EXPECT_FALSE(client.Exchange(client.Session(RequestKind::SettlementReportRequest, values)));
        EXPECT_EQ(statuses, std::vector<int>{400}) << values[0] << " " << values[1] << " " << values[2];
    }
    EXPECT_EQ(Stored().gold, before.gold);
    // None of the four moved the session on.
    EXPECT_EQ(Stored().sessionKey, before.sessionKey);
}

TEST_P(TrustTest, AnIndexIsOneEntryHoweverItIsWritten) {
    Settle(0);  // the first achievement needs a battle settled
    EXPECT_EQ(ListOrClaim(RequestKind::AchievementRequest, "1")[1], backend::GrantedCode);
    // Leading zeros are read as the same number, so these meet the claim already made instead of
    // passing as new entries.
    for (const std::string again : {"01", "001", "1"})
        EXPECT_EQ(ListOrClaim(RequestKind::AchievementRequest, again)[1], backend::ResultCodeC) << again;
    // Only plain digits make an index. A sign, a space or a decimal point gets the code of an
    // entry that does not exist.
    for (const std::string bad : {"+1", " 1", "1.0", "-1"})
        EXPECT_EQ(ListOrClaim(RequestKind::AchievementRequest, bad)[1], backend::ResultCodeD) << bad;
    EXPECT_EQ(Stored().gold, 5500);
    // The repeated index must be the same index.
    for (const auto kind : {RequestKind::AchievementRequest, RequestKind::ShopRequest}) {
        statuses.clear();
        // The two copies of the index disagree, so the whole request is refused with a status
        // instead of a result code.
        ListOrClaim(kind, "2", "3");
        EXPECT_EQ(statuses, std::vector<int>{400});
    }
    // 5000 and the single grant of 500.
    EXPECT_EQ(Stored().gold, 5500);
    EXPECT_EQ(Stored().zuanshi, 100);
}

TEST_P(TrustTest, AGiftCodeIsRedeemedOnceAndARefusalReadsAsASentence) {
    const auto gift = [&](std::string code, std::string again) {
        const auto reply = client.Exchange(client.Session(RequestKind::GiftCodeRequest, {code, again}));
        return SplitFields(reply.value_or(""), '#');
    };
    EXPECT_EQ(gift("WING01", "WING01")[1], backend::GrantedCode);
    EXPECT_EQ(gift("WING01", "WING01")[1], GiftUsedText);
    // Codes are compared with their case.
    EXPECT_EQ(gift("wing01", "wing01")[1], backend::InvalidGiftCode);
    statuses.clear();
    // The code is sent twice as well, and two different ones are refused, although each would be
    // valid alone.
    EXPECT_TRUE(gift("WING01", "LANE2026").size() < 2);
    EXPECT_EQ(statuses, std::vector<int>{400});
    // 5000 and the 2000 of WING01, granted once.
    EXPECT_EQ(Stored().gold, 7000);
}

// The shipped catalogues as they stand, on a clock the test turns.
class ShippedTest : public testing::ServiceTest {
protected:
    // Kept in the fixture so the tests take start levels and stamina figures from the same load
    // that the service is given, and no expected number has to follow a change of the shipped
    // files.
    Catalogue catalogue = Catalogue::Load(kServerFile, kItemsFile);
    Catalogue MakeCatalogue() const override { return catalogue; }

    void SetUp() override {
        ServiceTest::SetUp();
        // The same check as in TrustTest: without a running service there is nothing to log in to.
        if (IsSkipped() || HasFailure()) return;
        LoggedIn();
    }
    // `keyField` is where this kind of reply carries the next key. Only an eight-character field
    // is stored; a position past the end leaves the client's key alone.
    std::vector<std::string> Send(const backend::BackendRequest& request, char separator, std::size_t keyField) {
        auto fields = SplitFields(client.Exchange(request).value_or(""), separator);
        if (fields.size() > keyField && fields[keyField].size() == 8) client.StoreKey(fields[keyField]);
        return fields;
    }
    std::vector<std::string> Send(RequestKind kind, std::vector<std::string> values, char separator,
                                  std::size_t keyField) {
        // Shop and achievement requests carry a category beside their values; the other kinds get
        // none.
        const bool offers = kind == RequestKind::ShopRequest || kind == RequestKind::AchievementRequest;
        return Send(client.Session(kind, values, offers ? std::optional<std::string>("plane") : std::nullopt),
                    separator, keyField);
    }
    std::int64_t Stamina() {
        // Reading stamina is a request too: it rotates the key in field 4. If the reply is too
        // short, at() throws and the test fails.
        return std::stoll(Send(backend::MakeProfileRequest(client.config(), client.Inputs()), '&', 4).at(11));
    }
    void Battle() {
        Send(RequestKind::SettlementReportRequest,
             {std::string(backend::SettlementValueA), std::string(backend::SettlementValueB), "13", "133"}, '&', 4);
    }
};
INSTANTIATE_TEST_SUITE_P(Stores, ShippedTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         testing::StoreName);

TEST_P(ShippedTest, ABoughtOrWonPartStartsAtItsCataloguesStartLevel) {
    EXPECT_EQ(Send(RequestKind::ShopRequest, {"1", "claim", "1"}, '&', 0).at(1), backend::GrantedCode);
    // A gift reply has four fields, so position 9 is never reached and the session key stays.
    EXPECT_EQ(Send(RequestKind::GiftCodeRequest, {"LANE2026", "LANE2026"}, '#', 9).at(1), backend::GrantedCode);
    EXPECT_EQ(Send(RequestKind::AchievementRequest, {"5", "claim", "5"}, '&', 0).at(1), backend::GrantedCode);
    // The three parts acquired above, from the shop, the gift code and the achievement.
    for (const char* part : {"cyyl5", "mzhd5", "caijue"}) {
        const auto owned = StoredPart("plane", part);
        ASSERT_TRUE(owned) << part;
        EXPECT_EQ(owned->level, catalogue.items.At(part).startLevel) << part;
        EXPECT_GE(owned->level, catalogue.items.loadoutLevel) << "worth equipping next to the starter loadout";
    }
}

TEST_P(ShippedTest, ASettledBattleSpendsStaminaWhichRefillsOverTime) {
    const auto& stamina = catalogue.items.stamina;
    EXPECT_EQ(Stamina(), stamina.start);
    Battle();
    EXPECT_EQ(Stamina(), stamina.start - stamina.battle);
    // One second short of a point. The read that follows must not restart the wait, since the
    // point is due after just one more second.
    now += stamina.refillSeconds - 1;
    EXPECT_EQ(Stamina(), stamina.start - stamina.battle) << "a point takes its whole refill time";
    now += 1;
    EXPECT_EQ(Stamina(), stamina.start - stamina.battle + 1);
    // Time enough for a thousand points, so the limit has to hold.
    now += stamina.refillSeconds * 1000;
    EXPECT_EQ(Stamina(), stamina.max) << "no further than the most";
    // Half a refill passes while stamina is full. Were it counted, the next point would come half
    // a refill early, and the check one second before its time would fail.
    now += stamina.refillSeconds / 2;
    Battle();  // from full, the refill counts from the battle
    now += stamina.refillSeconds - 1;
    EXPECT_EQ(Stamina(), stamina.max - stamina.battle);
    now += 1;
    EXPECT_EQ(Stamina(), stamina.max - stamina.battle + 1);
    // More battles than the stamina can pay for.
    for (int i = 0; i < 20; ++i) Battle();
    EXPECT_EQ(Stamina(), 0) << "spent down to nothing, never below";
    // Nothing the client sends sets stamina, and the stored row agrees with the reply.
    EXPECT_EQ(Stored().tili, 0);
}

TEST_P(BackendServiceTest, EquippingABoughtPartChangesTheLoadout) {
    LoggedIn();
    auto reply = client.Exchange(client.Session(RequestKind::ShopRequest, {"1", "claim", "1"}, "plane"));
    // The shop hands over the next key in field 0, the equipment reply below in field 3.
    client.StoreKey(SplitFields(*reply, '&')[0]);
    reply = client.Exchange(client.Session(RequestKind::EquipmentRequest, {"plane", "cyyl5", "equip", "1"}));
    const auto fields = SplitFields(*reply, '#');
    EXPECT_EQ(fields[2], backend::OnValue);
    client.StoreKey(fields[3]);
    // The bought part takes the first slot, where lttj5 was.
    EXPECT_EQ(Profile()[0], "cyyl5#1");
}

TEST_P(BackendServiceTest, MalformedRequestsGetAnErrorBodyAndNothingChanges) {
    LoggedIn();
    // A properly sealed address, from which the list makes one cut in half and one with a
    // parameter too many.
    const auto good = backend::MakeProfileRequest(client.config(), client.Inputs()).Address();
    // The others have missing, empty or swapped parameters, values that were never sealed, an
    // unknown path, an oversized target, and bytes that are not UTF-8.
    const std::string cases[] = {
        "",
        "/",
        "/profile",
        "/profile?id=",
        "/profile?id=a&name=b&session=c",
        "/profile?id=a&session=c&name=b",
        good.substr(0, good.size() / 2),
        good + "&extra=1",
        "/identity?id=a",
        "/shop?id=a&name=b&session=c&a=d&b=e&c=f&again=g",
        "/unknown?x=1",
        "/account/login",
        std::string(100000, 'A'),
        "/profile?id=\xff\xfe&name=\x01&session=%00",
    };
    for (const auto& target : cases) {
        const auto reply = service->Handle(target);
        // The message is cut to 80 characters because one of the targets is 100000 long.
        EXPECT_GE(reply.status, 400) << target.substr(0, 80);
        EXPECT_FALSE(reply.body.empty());
    }
    // The session survived all of that.
    EXPECT_EQ(Profile().size(), 13u);
}

TEST_P(BackendServiceTest, AccountServiceStandInKeepsOneUserPerDevice) {
    const auto first = service->Handle("/account/login?device=phone-1");
    const auto again = service->Handle("/account/login?device=phone-1");
    const auto other = service->Handle("/account/login?device=phone-2");
    EXPECT_EQ(first.status, 200);
    const auto a = nlohmann::json::parse(first.body);
    EXPECT_EQ(a["objectId"].get<std::string>().size(), 32u);
    EXPECT_TRUE(a["nickname"].is_string());
    EXPECT_TRUE(a["avatar"].is_string());
    // The whole answer is the same, not only the id.
    EXPECT_EQ(nlohmann::json::parse(again.body), a);
    EXPECT_NE(nlohmann::json::parse(other.body)["objectId"], a["objectId"]);
    const auto missing = service->Handle("/account/login?device=");
    EXPECT_EQ(missing.status, 400);
    EXPECT_TRUE(nlohmann::json::parse(missing.body).contains("code"));
}

TEST_P(BackendServiceTest, ADeviceChoosesOrMakesNamedAccountsOfItsOwn) {
    // The query is appended to the device parameter, so "phone-1&name=Alice" adds a second
    // parameter.
    const auto login = [&](const std::string& query) { return service->Handle("/account/login?device=" + query); };
    const auto idOf = [&](const std::string& query) {
        const auto reply = login(query);
        EXPECT_EQ(reply.status, 200) << query;
        return nlohmann::json::parse(reply.body)["objectId"].get<std::string>();
    };
    const std::string own = idOf("phone-1");
    const std::string alice = idOf("phone-1&name=Alice");
    EXPECT_NE(alice, own);
    EXPECT_EQ(idOf("phone-1&name=Alice"), alice) << "chosen again";
    EXPECT_NE(idOf("phone-1&name=Bob"), alice);
    EXPECT_NE(idOf("phone-2&name=Alice"), alice) << "a name reaches only its own device's account";
    // Making named accounts leaves the device's unnamed one as it was.
    EXPECT_EQ(idOf("phone-1"), own);
    // %C3%B6 is the UTF-8 form of ö; the nickname has to come back decoded.
    EXPECT_EQ(nlohmann::json::parse(login("phone-1&name=Bj%C3%B6rn").body)["nickname"], "Björn");
    // An empty name, a broken escape, a line feed, half a UTF-8 character, a name of 21 letters,
    // and a name without a device.
    for (const std::string bad : {"phone-1&name=", "phone-1&name=%zz", "phone-1&name=%0A", "phone-1&name=%C3",
                                  "phone-1&name=abcdefghijklmnopqrstu", "&name=Alice"}) {
        const auto reply = login(bad);
        EXPECT_EQ(reply.status, 400) << bad;
        EXPECT_TRUE(nlohmann::json::parse(reply.body).contains("code")) << bad;
    }
    // A named account's id opens a session as the device's own does.
    client.SetAccount(alice, "Alice");
    ASSERT_TRUE(client.Login());
    EXPECT_EQ(client.SessionKey()->size(), 8u);
    EXPECT_EQ(Profile().size(), 13u);
}

TEST_P(BackendServiceTest, AccountsSurviveARestart) {
    LoggedIn();
    ASSERT_EQ(Profile().size(), 13u);
    // The service works on *store, so it goes first.
    service.reset();
    store.reset();
    // `database` outlives both and opens the same data again.
    store = database->Open();
    service.emplace(TestConfig(), testing::LevelOneCatalogue(), *store,
                    BackendService::UserFields{"nickname", "avatar"});
    // No new login in between: the key the client holds is recognised from the stored account.
    EXPECT_EQ(Profile().size(), 13u);
}

// The shipped server catalogue with one change, so a case fails for that change and nothing else.
// The last argument of parse lets the file contain comments.
std::string ServerJsonWith(const std::function<void(nlohmann::json&)>& change) {
    std::ifstream in(kServerFile);
    auto j = nlohmann::json::parse(in, nullptr, true, true);
    change(j);
    return j.dump();
}

TEST(Catalogue, BadFilesNameWhatIsWrong) {
    const struct {
        std::string json;
        // A text the error must contain, so whoever edits the file can find the entry.
        const char* mention;
    } cases[] = {
        {"[]", "not a JSON object"},
        {"{", "not a JSON object"},
        {R"({"version": "1"})", "versionOperation"},
        {ServerJsonWith([](auto& j) {
             // No item has this name.
             j["giftCodes"]["NEWCODE1"] = {{"item", "nothing"}};
         }),
         "giftCodes/NEWCODE1"},
        // qlhf5 is sold in the shop, not given away.
        {ServerJsonWith([](auto& j) {
             j["giftCodes"]["NEWCODE1"] = {{"item", "qlhf5"}};
         }),
         "giftCodes/NEWCODE1"},
        {ServerJsonWith([](auto& j) { j["giftCodes"]["WING01"].erase("amount"); }), "amount"},
    };
    for (const auto& c : cases) {
        try {
            Catalogue::FromJson(c.json, "cat.json", game::catalogue::ItemCatalogue::Load(kItemsFile));
            // Reached only if the catalogue was accepted, which is the failure here.
            ADD_FAILURE() << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("cat.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.mention), std::string::npos) << e.what();
        }
    }
}

// The shipped item catalogue with the loadout level set to `level`.
std::string ItemsAtLevel(int level) {
    std::ifstream in(kItemsFile);
    // Parsed with comments allowed, like the server file.
    auto j = nlohmann::json::parse(in, nullptr, true, true);
    j["loadoutLevel"] = level;
    return j.dump();
}

TEST(Catalogue, NewAccountsStartAtTheLoadoutLevel) {
    // Needs its own service with a changed item catalogue, so it runs outside the fixture, on
    // SQLite alone.
    testing::TestDatabase database(StoreKind::Sqlite);
    const auto store = database.Open();
    std::ifstream in(kServerFile);
    const std::string server((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    BackendService service(
        TestConfig(),
        Catalogue::FromJson(server, "cat.json",
                            game::catalogue::ItemCatalogue::FromJson(ItemsAtLevel(60), "items.json")),
        *store, BackendService::UserFields{"nickname", "avatar"});
    testing::ProtocolClient client{TestConfig(), "", [&](const std::string& t) { return service.Handle(t).body; }};
    // The account has to exist before the login that opens its session.
    client.SignUp("phone-1");
    ASSERT_TRUE(client.Login());
    const auto reply = client.Exchange(backend::MakeProfileRequest(client.config(), client.Inputs()));
    ASSERT_TRUE(reply);
    const auto fields = SplitFields(*reply, '&');
    ASSERT_GE(fields.size(), 4u);
    // First and last slot of the loadout: both start at 60, so the level is not given to the first
    // part only.
    EXPECT_EQ(fields[0], "lttj5#60");
    EXPECT_EQ(fields[3], "xhdd5#60");
    // Levels outside the permitted range must be refused on loading, with an error that names the
    // field.
    for (int bad : {0, 91}) {
        try {
            game::catalogue::ItemCatalogue::FromJson(ItemsAtLevel(bad), "items.json");
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("loadoutLevel"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace server

namespace server {
namespace {

// The README's table of gift codes is the catalogue's: every code, each with what it grants by
// the name the screens show.
TEST(Readme, ListsEveryGiftCodeOfTheCatalogueWithWhatItGrants) {
    const Catalogue catalogue = Catalogue::Load(kServerFile, kItemsFile);
    std::ifstream readme(std::string(LANEWING_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(readme);
    std::map<std::string, std::string> rows;  // code -> what the row says it grants
    for (std::string line; std::getline(readme, line);) {
        // Every line that starts with a cell in backticks counts as a gift code. Another table of
        // that form in the README would break the count at the end.
        if (!line.starts_with("| `")) continue;
        // The code starts at position 3, after the bar, the space and the backtick, and runs to
        // the next backtick; the rest of the line is kept as the description.
        const auto end = line.find('`', 3);
        ASSERT_NE(end, std::string::npos) << line;
        rows[line.substr(3, end - 3)] = line.substr(end + 1);
    }
    for (const auto& [code, gift] : catalogue.giftCodes) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(rows.contains(code));
        const std::string& name = catalogue.items.At(gift.item).name;
        // For the "other" category the price field holds the amount granted, so the row must show
        // amount and name. A part's name is looked for with a space on both sides, so it cannot
        // match inside a longer word.
        const std::string grants =
            gift.category == game::backend::OtherCategory ? std::to_string(gift.price) + " " + name : " " + name + " ";
        EXPECT_NE(rows[code].find(grants), std::string::npos) << rows[code];
    }
    // Every code was found above, so equal counts mean that the README lists no code the catalogue
    // lacks.
    EXPECT_EQ(rows.size(), catalogue.giftCodes.size());
}

}  // namespace
}  // namespace server
