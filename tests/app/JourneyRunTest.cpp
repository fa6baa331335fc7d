// One seeded headless session as a player plays it, by a scripted finger against a loopback
// backend child: start screen, home (two shop purchases, a gift code redeemed and then refused),
// warehouse (the bought plane equipped and upgraded, the bought wingman equipped), home,
// the endless battle through its first boss to its game over, the settlement, home again.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/settings/Settings.h"
#include "game/backend/CipherConfig.h"
#include "server/Catalogue.h"
#include "server/Texts.h"
#include "server/store/Store.h"
#include "tests/TempDir.h"
#include "tests/app/GameProcess.h"
#include "tests/server/ServerProcess.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kJourney = LANEWING_ASSETS_DIR "/scripts/journey.json";
// Under three minutes of game time: the battle meets its first boss by about 100 s, its game is
// over within half a minute, and the script is home again by 140 s.
constexpr double kSeconds = 150;
// As ./play's demo: the waves fall as fast as they come, so three minutes reach a boss.
constexpr const char* kDemoDamageScale = "20";
constexpr const char* kDevice = "0123456789abcdef0123456789abcdef";
constexpr const char* kGiftItem = "mzhd5";      // what the script's code LANE2026 grants
constexpr const char* kBoughtWingman = "hxp5";  // the wingman the script buys and equips

TEST(JourneyRun, AScriptedSessionBuysRedeemsPaysAnUpgradeEarnsASettlementRewardAndComesHome) {
    tests::TempDir dir("journey");
    const auto cipher = game::backend::CipherConfig::FromSettings(
        engine::Settings::LoadFile(LANEWING_SOURCE_DIR "/config/client.json"));
    server::testing::ServerProcess server(dir.path(), cipher);
    fs::create_directories(dir / "device");
    std::ofstream(dir / "device" / "device.id") << kDevice;
    const std::string objectId = server.IssueObjectId(kDevice);
    const fs::path frames = fs::path(LANEWING_RUNS_DIR) / "journey";
    fs::remove_all(frames);
    const std::vector<std::string> args{"--headless",
                                        "--seed",
                                        "1",
                                        "--seconds",
                                        std::to_string(kSeconds),
                                        "--script",
                                        kJourney,
                                        "--report",
                                        (dir / "report.json").string(),
                                        "--capture",
                                        frames.string(),
                                        "--every",
                                        "200"};
    ASSERT_EQ(apptest::RunGame(
                  args, {"LANEWING_SERVER_BASE=" + server.base(), "LANEWING_DATA_DIR=" + (dir / "device").string(),
                         std::string("LANEWING_TEST_DAMAGE_SCALE=") + kDemoDamageScale}),
              0);
    std::ifstream in(dir / "report.json");
    const auto report = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["swallowed"], nlohmann::json::object()) << report["swallowed"].dump();
    const auto& visits = report["scenes"];
    std::vector<std::string> names;
    for (const auto& v : visits) names.push_back(v["name"]);
    ASSERT_EQ(names, (std::vector<std::string>{"out", "home", "warehouse", "home", "endless", "settlement", "home"}));

    const auto& home1 = visits[1]["shown"];
    const auto& warehouse = visits[2]["shown"];
    const auto& home2 = visits[3]["shown"];
    const auto& battle = visits[4]["shown"];
    const auto& home3 = visits[6]["shown"];
    const auto& settlement = visits[5]["shown"];
    for (const auto* shown : {&home1, &warehouse, &home2, &battle, &home3}) ASSERT_TRUE(shown->is_object());
    EXPECT_TRUE(home1["previewFiring"]);
    EXPECT_TRUE(home3["previewFiring"]);
    // The shop sold the second offer (qlhf5) and the eighth (hxp5) at the catalogue's prices,
    // each named as the catalogue names it, refreshing the balance.
    const auto catalogue =
        server::Catalogue::Load(LANEWING_SOURCE_DIR "/server/catalogue.json", LANEWING_ASSETS_DIR "/catalogue.json");
    const auto& items = catalogue.items;
    const auto& plane = catalogue.offers.at(1);
    const auto& wingmanOffer = catalogue.offers.at(7);
    ASSERT_EQ(plane.item, "qlhf5");
    ASSERT_EQ(wingmanOffer.item, kBoughtWingman);
    ASSERT_EQ(plane.priceType, "gold");
    ASSERT_EQ(wingmanOffer.priceType, "gold");
    nlohmann::json bought = nlohmann::json::array();
    for (const auto* offer : {&plane, &wingmanOffer})
        bought.push_back({{"index", offer == &plane ? "2" : "8"},
                          {"item", offer->item},
                          {"name", items.At(offer->item).name},
                          {"price", std::to_string(offer->price)},
                          {"priceType", "gold"},
                          {"currency", items.At("gold").name},
                          {"result", "granted"}});
    EXPECT_EQ(home1["shop"], bought);
    EXPECT_EQ(home1["gold"].get<std::int64_t>(), catalogue.account.gold - plane.price - wingmanOffer.price);
    // The gift code was redeemed once; the second time the server's refusal is shown as it stands.
    EXPECT_EQ(home1["gift"],
              nlohmann::json::parse(std::string(R"([{"result": "granted", "item": ")") + kGiftItem + R"(", "name": ")" +
                                    items.At(kGiftItem).name + R"("}, {"result": ")" +
                                    std::string(server::GiftUsedText) + R"(", "item": "", "name": ""}])"));

    // The warehouse showed a card for every plane and module, each named, priced and at its level.
    std::vector<std::string> onFirstTab;
    for (const auto& card : warehouse["cards"]) {
        if (card["tab"] != "ALLEQ") continue;
        onFirstTab.push_back(card["item"]);
        const auto& item = items.At(card["item"].get<std::string>());
        EXPECT_EQ(card["name"], item.name);
        EXPECT_NE(card["state"], "waiting") << card.dump();
        const int level = std::stoi(card["level"].get<std::string>());
        EXPECT_EQ(card["cost"], std::to_string(items.ShownCost(item.tier, level))) << card.dump();
    }
    EXPECT_EQ(onFirstTab.size(), 36u);
    // The bought plane came at its start level, went on and up a level; the card's shown cost is
    // what was charged, in crystal cores (tier 2 from level 60).
    const auto& upgraded = items.At("qlhf5");
    ASSERT_EQ(warehouse["upgrades"].size(), 1u) << warehouse["upgrades"].dump();
    const auto& upgrade = warehouse["upgrades"][0];
    const auto charge = items.Upgrade(upgraded.tier, upgraded.startLevel);
    ASSERT_TRUE(charge.has_value());
    EXPECT_EQ(upgrade["item"], "qlhf5");
    EXPECT_EQ(upgrade["level"], std::to_string(upgraded.startLevel));
    EXPECT_EQ(upgrade["currency"], charge->currency);
    EXPECT_EQ(upgrade["shownCost"], std::to_string(charge->cost));
    EXPECT_EQ(upgrade["charged"], charge->cost) << "charged exactly what the card showed";
    EXPECT_EQ(upgrade["result"], "1");
    EXPECT_EQ(home1["levels"], nlohmann::json({60, 60, 60, 60}));
    EXPECT_EQ(home2["levels"], nlohmann::json({upgraded.startLevel + 1, 60, 60, items.At(kBoughtWingman).startLevel}));
    EXPECT_EQ(home2["jinghe"].get<int>(), home1["jinghe"].get<int>() - charge->cost);
    EXPECT_EQ(home2["gold"].get<int>(), home1["gold"].get<int>());

    // The bought wingman flew in the endless battle and fired.
    nlohmann::json wingman;
    for (const auto& part : battle["parts"])
        if (part["slot"] == "wingman") wingman = part;
    EXPECT_EQ(wingman["item"], kBoughtWingman) << battle["parts"].dump();
    EXPECT_EQ(wingman["name"], items.At(kBoughtWingman).name);
    int volleys = 0;
    for (const auto& [level, n] : battle["modules"]["wingman"]["volleys"].items()) volleys += n.get<int>();
    EXPECT_GT(volleys, 0) << battle["modules"].dump();
    // The battle met the first stage's boss before its game over.
    EXPECT_EQ(battle["bosses"], nlohmann::json::array({"fuying"}));
    EXPECT_LT(visits[5]["time"].get<double>(), kSeconds - 10) << "the game was over in time";

    // The settlement's reward is what the server added to the balance; the battle cost stamina.
    ASSERT_TRUE(settlement.is_object());
    EXPECT_TRUE(settlement["credited"]);
    EXPECT_GT(settlement["points"].get<int>(), 0);
    EXPECT_GT(settlement["reward"].get<int>(), 0);
    EXPECT_EQ(home3["gold"].get<int>(), home2["gold"].get<int>() + settlement["reward"].get<int>());
    EXPECT_LT(std::stoi(home3["stamina"].get<std::string>()), std::stoi(home2["stamina"].get<std::string>()));

    ASSERT_EQ(WEXITSTATUS(server.Stop(SIGTERM)), 0);
    const auto store = server::store::OpenStore((dir / "server.db").string());
    const auto part = [&](std::string_view category, std::string_view name) {
        return store->Transact([&](server::store::Transaction& tx) { return tx.FindPart(objectId, category, name); });
    };
    const auto account = store->Transact([&](server::store::Transaction& tx) { return tx.FindAccount(objectId); });
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(account->gold, home3["gold"].get<int>());
    const auto stored = part("plane", "qlhf5");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->level, upgraded.startLevel + 1);
    EXPECT_TRUE(stored->equipped);
    EXPECT_FALSE(part("plane", "lttj5").value().equipped);
    const auto module = part("liaoji", kBoughtWingman);
    ASSERT_TRUE(module.has_value());
    EXPECT_TRUE(module->equipped);
    const auto gift = part("plane", kGiftItem);
    ASSERT_TRUE(gift.has_value());
    EXPECT_EQ(gift->level, items.At(kGiftItem).startLevel);
    EXPECT_FALSE(gift->equipped);

    // The one-line summary names every step, and names items and screens as the player reads them.
    const std::string summary = report["summary"];
    const std::string steps[] = {"Start > Home > Warehouse > Home > Endless battle > Settlement > Home",
                                 "bought " + upgraded.name + " for 2000 Gold: granted",
                                 "bought " + items.At(kBoughtWingman).name,
                                 "gift code granted " + items.At(kGiftItem).name,
                                 "gift code refused",
                                 "upgraded " + upgraded.name + " from level 60: shown 20 Crystal Cores, charged 20",
                                 items.At(kBoughtWingman).name + " (",
                                 "met the boss fuying",
                                 "gold credited"};
    for (const std::string& step : steps) EXPECT_NE(summary.find(step), std::string::npos) << step << " in " << summary;
    for (const char* id : {"qlhf5", kBoughtWingman, kGiftItem, "out >"})
        EXPECT_EQ(summary.find(id), std::string::npos) << id << " in " << summary;

    // A frame of each screen.
    EXPECT_GE(std::distance(fs::directory_iterator(frames), fs::directory_iterator{}), 20);
}

}  // namespace
