// What a warehouse card shows for the next upgrade is what the loopback server takes, for every
// item at every level: the card's own cost label and currency icon, the server's own handler.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ScreensWorld.h"
#include "game/backend/Fields.h"
#include "game/catalogue/Items.h"
#include "game/screens/TJ_List.h"
#include "game/screens/xiaohao.h"
#include "server/BackendService.h"
#include "server/Catalogue.h"
#include "server/store/Store.h"
#include "tests/TempDir.h"
#include "tests/server/ProtocolClient.h"

namespace game::menus {
namespace {

// Rich, and still within the 32-bit range every balance keeps.
constexpr std::int64_t kRich = 2'000'000'000;

// The real backend in this process, with one account rich in every currency.
struct Server {
    tests::TempDir dir{"prices"};
    std::unique_ptr<server::store::Store> store = server::store::OpenStore((dir / "backend.db").string());
    server::BackendService service{
        testing::kConfig,
        server::Catalogue::Load(LANEWING_SOURCE_DIR "/server/catalogue.json", LANEWING_ASSETS_DIR "/catalogue.json"),
        *store, server::BackendService::UserFields{"nickname", "avatar"}};
    server::testing::ProtocolClient client{testing::kConfig, "",
                                           [this](const std::string& t) { return service.Handle(t).body; }};
    std::string id;

    Server() {
        client.SignUp("device-prices");
        client.Login();
        id = nlohmann::json::parse(service.Handle("/account/login?device=device-prices").body)["objectId"];
    }

    // The upgrade of `card`'s item from `level`, as its card sends it: what each balance lost, and
    // the result code.
    std::pair<std::map<std::string, std::int64_t>, std::string> Upgrade(const TJ_List& card, int level) {
        store->Transact([&](server::store::Transaction& tx) {
            tx.SavePart(id, server::store::OwnedPart{card.TYPE_LEIXING, card.TYPE_NAME, level, false});
            server::store::Account a = *tx.FindAccount(id);
            a.gold = a.jinghe = a.zuanshi = kRich;
            tx.SaveAccount(a);
        });
        const auto reply = client.Exchange(client.Session(
            backend::RequestKind::EquipmentRequest,
            {card.TYPE_LEIXING, card.TYPE_NAME, std::string(UpgradeAction), std::to_string(card.TYPE_JIEJI)}));
        const auto fields = backend::SplitFields(reply.value_or(""), '#');
        if (fields.size() > 3) client.StoreKey(fields[3]);
        const auto after = *store->Transact([&](server::store::Transaction& tx) { return tx.FindAccount(id); });
        return {{{"gold", kRich - after.gold}, {"jinghe", kRich - after.jinghe}, {"zuanshi", kRich - after.zuanshi}},
                fields.size() > 4 ? fields[4] : ""};
    }
};

using UpgradePrices = testing::ScreensWorld;

TEST_F(UpgradePrices, EveryCardShowsWhatTheServerChargesAtEveryLevel) {
    backend.Answer("profile", "");
    e().LoadSceneNow("warehouse");
    Step();
    std::vector<TJ_List*> cards;
    for (TJ_List* card : e().FindObjectsOfType<TJ_List>()) {
        card->SetEnabled(false);  // no reply overwrites the level the test sets
        cards.push_back(card);
    }
    ASSERT_EQ(cards.size(), 36u);
    const catalogue::ItemCatalogue& items = catalogue::Items();
    Server server;
    for (int level = 0; level <= items.maxLevel; ++level) {
        for (TJ_List* card : cards) card->Level_Show->text = std::to_string(level);
        Step(2);  // the cost follows the label on a physics step
        for (TJ_List* card : cards) {
            SCOPED_TRACE(card->TYPE_NAME + " at level " + std::to_string(level));
            const xiaohao& cost = *card->GetComponent<xiaohao>();
            const std::int64_t shown = std::stoll(cost.XiaoHao->text);
            const std::string currency = cost.gold->IsEnabled()      ? "gold"
                                         : cost.suipian->IsEnabled() ? "jinghe"
                                                                     : "zuanshi";
            const auto [charged, result] = server.Upgrade(*card, level);
            if (level == 0 || level >= items.maxLevel) {
                // Not owned, or at the top: refused, nothing taken.
                EXPECT_EQ(result, level == 0 ? "2" : "4");
                for (const auto& [c, amount] : charged) EXPECT_EQ(amount, 0) << c;
                if (level >= items.maxLevel) {
                    EXPECT_EQ(shown, items.topLevelCost);
                }
                continue;
            }
            EXPECT_EQ(result, "1");
            for (const auto& [c, amount] : charged) EXPECT_EQ(amount, c == currency ? shown : 0) << c;
        }
    }
}

}  // namespace
}  // namespace game::menus
