// Every reply kind as the server writes it, read back as the game reads it: the client's decode
// chain, then the reply's own table (separator and named positions) and the game's readers of
// result codes, kind words and slot fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/backend/Fields.h"
#include "game/backend/ItemKinds.h"
#include "game/backend/LoadoutCache.h"
#include "game/backend/ReplyFields.h"
#include "game/backend/ReplyResult.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/RequestKind.h"
#include "game/backend/Texts.h"
#include "tests/server/ServiceFixture.h"

namespace server {
namespace {

namespace backend = game::backend;
using backend::RequestKind;
using testing::StoreKind;

class ReplyTablesTest : public testing::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        if (IsSkipped() || HasFailure()) return;
        LoggedIn();
        store::Account a = Stored();
        a.gold = 70001;
        a.zuanshi = 70002;
        a.jinghe = 70003;
        a.shengjin = 70004;
        a.buff = 3;
        a.points = 70006;
        a.text = "seven";
        store->Transact([&](store::Transaction& tx) { tx.SaveAccount(a); });
    }

    // The reply's fields as a screen takes them: decoded with the request's own key, split at
    // the table's separator, at least `minFields` of them. A next key the kind hands over is
    // kept, as the screens store it.
    std::vector<std::string> Read(const backend::BackendRequest& request, char separator, std::size_t minFields) {
        const backend::BackendReply reply{client.Exchange(request), {}};
        auto fields = backend::DecodedFields(reply, separator, minFields);
        if (auto next = backend::NextSessionKeyField(request.Kind(), *reply.decoded)) {
            EXPECT_EQ(*next, Stored().sessionKey) << "the key the kind's table finds is the account's";
            client.StoreKey(*next);
        }
        return fields;
    }
    backend::BackendRequest Offers(RequestKind kind, std::string_view op, std::string_view index) const {
        return client.Session(kind, {std::string(index), std::string(op), std::string(index)},
                              std::string(backend::PlaneCategory));
    }

    // The profile reply of each kind that answers with it, field for field.
    void ExpectProfile(const std::vector<std::string>& fields) {
        namespace f = backend::profile_field;
        const store::Account a = Stored();
        ASSERT_EQ(fields.size(), f::Count);
        const auto slots = backend::LoadoutFromReplyFields(fields);
        for (std::size_t i = 0; i < f::SlotCount; ++i) {
            ASSERT_TRUE(slots[i]);
            EXPECT_EQ(slots[i]->frh, catalogue.items.loadout[i]) << i;
            EXPECT_EQ(slots[i]->fri, backend::SlotCategories[i]) << i;
            EXPECT_EQ(slots[i]->frj, "1") << i;
        }
        EXPECT_EQ(fields[f::NextKey], a.sessionKey);
        EXPECT_EQ(fields[f::Gold], std::to_string(a.gold));
        EXPECT_EQ(fields[f::Zuanshi], std::to_string(a.zuanshi));
        EXPECT_EQ(fields[f::Jinghe], std::to_string(a.jinghe));
        EXPECT_EQ(fields[f::Shengjin], std::to_string(a.shengjin));
        EXPECT_EQ(fields[f::Buff], std::to_string(a.buff));
        EXPECT_EQ(fields[f::Points], std::to_string(a.points));
        EXPECT_EQ(fields[f::Stamina], std::to_string(a.tili));
        EXPECT_EQ(fields[f::Text], a.text);
    }

    const Catalogue catalogue = MakeCatalogue();
};
INSTANTIATE_TEST_SUITE_P(Stores, ReplyTablesTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         testing::StoreName);

TEST_P(ReplyTablesTest, TheProfileLoadoutAndSettlementRepliesReadBackFieldForField) {
    namespace f = backend::profile_field;
    ExpectProfile(Read(backend::MakeProfileRequest(client.config(), client.Inputs()), f::Separator, f::Count));
    ExpectProfile(Read(backend::MakeLoadoutDownloadRequest(client.config(), client.Inputs()), f::Separator, f::Count));
    ExpectProfile(Read(
        client.Session(RequestKind::SettlementReportRequest,
                       {std::string(backend::SettlementValueA), std::string(backend::SettlementValueB), "13", "133"}),
        f::Separator, f::Count));
    EXPECT_EQ(Stored().points, 70006 + 133);
}

TEST_P(ReplyTablesTest, EachListEntryAndClaimResultReadsBackFieldForField) {
    namespace f = backend::offer_field;
    namespace e = backend::offer_entry_field;
    const struct {
        RequestKind kind;
        const std::vector<CatalogueItem>& entries;
        std::size_t shown;
    } lists[] = {{RequestKind::ShopRequest, catalogue.offers, f::ShopEntries},
                 {RequestKind::AchievementRequest, catalogue.achievements, f::AchievementEntries}};
    for (const auto& list : lists) {
        SCOPED_TRACE(static_cast<int>(list.kind));
        const auto fields = Read(Offers(list.kind, backend::ListOp, "1"), f::Separator, f::FirstEntry);
        ASSERT_EQ(fields.size(), f::FirstEntry + list.shown);
        for (std::size_t i = 0; i < list.shown; ++i) {
            const CatalogueItem& want = list.entries[i];
            const auto entry = backend::SplitFields(fields[f::FirstEntry + i], e::Separator);
            ASSERT_EQ(entry.size(), e::Count) << fields[f::FirstEntry + i];
            EXPECT_EQ(entry[e::Item], want.item);
            EXPECT_EQ(entry[e::Kind], want.kind);
            EXPECT_EQ(backend::CategoryOfKindWord(entry[e::Kind], true), want.category) << want.item;
            EXPECT_EQ(entry[e::Price], std::to_string(want.price));
            EXPECT_EQ(entry[e::PriceType], want.priceType);
        }
    }
    const auto bought = Read(Offers(RequestKind::ShopRequest, backend::ClaimOp, "1"), f::Separator, f::Result + 1);
    ASSERT_EQ(bought.size(), f::Result + 1);
    EXPECT_EQ(backend::ReplyResultOf(bought[f::Result]), backend::ReplyResult::Granted);
    const auto locked =
        Read(Offers(RequestKind::AchievementRequest, backend::ClaimOp, "1"), f::Separator, f::Result + 1);
    ASSERT_EQ(locked.size(), f::Result + 1);
    EXPECT_EQ(backend::ReplyResultOf(locked[f::Result]), backend::ReplyResult::NotReached);
}

TEST_P(ReplyTablesTest, TheGiftReplyReadsBackFieldForFieldGrantedOrNot) {
    namespace f = backend::gift_field;
    const auto gift = [&](std::string code) {
        return Read(client.Session(RequestKind::GiftCodeRequest, {code, code}), f::Separator, f::Result + 1);
    };
    const CatalogueItem& grant = catalogue.giftCodes.at("LANE2026");
    const auto granted = gift("LANE2026");
    ASSERT_EQ(granted.size(), f::Count);
    EXPECT_EQ(granted[f::Tag], backend::GiftReplyTag);
    EXPECT_EQ(backend::ReplyResultOf(granted[f::Result]), backend::ReplyResult::Granted);
    EXPECT_EQ(granted[f::Item], grant.item);
    EXPECT_EQ(granted[f::Kind], grant.kind);
    EXPECT_EQ(backend::CategoryOfKindWord(granted[f::Kind], true), grant.category);

    const auto invalid = gift("NOPE99");
    ASSERT_EQ(invalid.size(), f::Result + 1);
    EXPECT_EQ(invalid[f::Tag], backend::GiftReplyTag);
    EXPECT_EQ(backend::ReplyResultOf(invalid[f::Result]), backend::ReplyResult::InvalidCode);
}

TEST_P(ReplyTablesTest, TheEquipmentReplyReadsBackFieldForFieldWithEachUpgradeResult) {
    namespace f = backend::equipment_field;
    const std::string plane = catalogue.items.loadout[0];
    const auto card = [&](std::string name, std::string_view action) {
        return Read(client.Session(RequestKind::EquipmentRequest,
                                   {std::string(backend::PlaneCategory), name, std::string(action), "1"}),
                    f::Separator, f::Count);
    };
    const auto expectCard = [&](const std::vector<std::string>& fields, std::string_view name, int level,
                                std::string_view equipped) {
        const store::Account a = Stored();
        ASSERT_EQ(fields.size(), f::Count);
        EXPECT_EQ(fields[f::Name], name);
        EXPECT_EQ(fields[f::Level], std::to_string(level));
        EXPECT_EQ(fields[f::Equipped], equipped);
        EXPECT_EQ(fields[f::NextKey], a.sessionKey);
        EXPECT_EQ(fields[f::Gold], std::to_string(a.gold));
        EXPECT_EQ(fields[f::Zuanshi], std::to_string(a.zuanshi));
        EXPECT_EQ(fields[f::Jinghe], std::to_string(a.jinghe));
    };
    const auto query = card(plane, backend::QueryAction);
    expectCard(query, plane, 1, backend::OnValue);
    EXPECT_EQ(query[f::Result], std::to_string(backend::NoUpgradeNumber));

    const auto upgraded = card(plane, backend::UpgradeAction);
    expectCard(upgraded, plane, 2, backend::OnValue);
    EXPECT_EQ(backend::UpgradeResultOf(std::stoi(upgraded[f::Result])), backend::UpgradeResult::Upgraded);

    const auto notOwned = card("zhzx", backend::UpgradeAction);
    expectCard(notOwned, "zhzx", 0, backend::OffValue);
    EXPECT_EQ(backend::UpgradeResultOf(std::stoi(notOwned[f::Result])), backend::UpgradeResult::NotOwned);

    store::Account poor = Stored();
    poor.gold = poor.zuanshi = poor.jinghe = poor.shengjin = 0;
    store->Transact([&](store::Transaction& tx) { tx.SaveAccount(poor); });
    const auto shortOfFunds = card(plane, backend::UpgradeAction);
    expectCard(shortOfFunds, plane, 2, backend::OnValue);
    EXPECT_EQ(backend::UpgradeResultOf(std::stoi(shortOfFunds[f::Result])), backend::UpgradeResult::ShortOfFunds);
}

TEST_P(ReplyTablesTest, TheAnnouncementsAndTheIdentityReplyReadBackAsTheGameTakesThem) {
    namespace f = backend::announcement_field;
    const auto in = client.Inputs();
    const auto news =
        client.Exchange(backend::MakeOperationRequest(RequestKind::AnnouncementRequest, client.config(), in,
                                                      backend::AnnouncementCacheKey, in.storedId, in.storedName));
    ASSERT_TRUE(news);
    EXPECT_EQ(backend::SplitFields(*news, f::Separator), catalogue.announcements);
    EXPECT_EQ(catalogue.announcements.size(), f::Count);

    const auto key = client.Login();
    ASSERT_TRUE(key);
    EXPECT_EQ(key->size(), backend::session_key::Length);
    EXPECT_EQ(*key, Stored().sessionKey);
    client.SetAccount("not-an-issued-id", "Pilot");
    const auto refused = client.Login();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->size(), backend::session_key::CodeLength);
}

}  // namespace
}  // namespace server
