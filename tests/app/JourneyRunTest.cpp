// One seeded headless session as a player plays it, by a scripted finger against a loopback
// backend child: start screen, home (a shop purchase, a gift code redeemed and then refused),
// warehouse (the bought plane equipped and upgraded), home, the endless battle to its game over,
// the settlement, home again.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/settings/Settings.h"
#include "game/backend/CipherConfig.h"
#include "server/BackendStore.h"
#include "server/Catalogue.h"
#include "server/Texts.h"
#include "tests/app/GameProcess.h"
#include "tests/server/ServerProcess.h"
#include "tests/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kJourney = LANEWING_ASSETS_DIR "/scripts/journey.json";
constexpr double kSeconds = 420;
constexpr const char* kDevice = "0123456789abcdef0123456789abcdef";
constexpr const char* kGiftItem = "mzhd5";  // what the script's code LANE2026 grants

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
    const std::vector<std::string> args{"--headless", "--seed", "1", "--seconds", std::to_string(kSeconds),
                                        "--script", kJourney, "--report", (dir / "report.json").string(),
                                        "--capture", frames.string(), "--every", "50"};
    ASSERT_EQ(apptest::RunGame(args, {"LANEWING_SERVER_BASE=" + server.base(),
                                      "LANEWING_DATA_DIR=" + (dir / "device").string(),
}),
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
    const auto& home2 = visits[3]["shown"];
    const auto& home3 = visits[6]["shown"];
    const auto& settlement = visits[5]["shown"];
    for (const auto* shown : {&home1, &home2, &home3}) ASSERT_TRUE(shown->is_object());
    EXPECT_TRUE(home1["previewFiring"]);
    EXPECT_TRUE(home3["previewFiring"]);
    // The shop sold the second offer (qlhf5) at the catalogue's price, refreshing the balance.
    const auto catalogue =
        server::Catalogue::Load(LANEWING_SOURCE_DIR "/server/catalogue.json", LANEWING_ASSETS_DIR "/catalogue.json");
    const auto& offer = catalogue.offers.at(1);
    ASSERT_EQ(offer.item, "qlhf5");
    ASSERT_EQ(offer.priceType, "gold");
    EXPECT_EQ(home1["shop"], nlohmann::json::parse(R"([{"index": "2", "item": "qlhf5", "price": ")" +
                                                   std::to_string(offer.price) +
                                                   R"(", "priceType": "gold", "result": "granted"}])"));
    EXPECT_EQ(home1["gold"].get<std::int64_t>(), catalogue.account.gold - offer.price);
    // The gift code was redeemed once; the second time the server's refusal is shown as it stands.
    EXPECT_EQ(home1["gift"], nlohmann::json::parse(std::string(R"([{"result": "granted", "item": ")") + kGiftItem +
                                                   R"("}, {"result": ")" + std::string(server::GiftUsedText) +
                                                   R"(", "item": ""}])"));
    // The bought plane came at its start level, went on and up a level, paid in crystal cores
    // (tier 2 from level 60: 20).
    const auto& items = catalogue.items;
    const auto& bought = items.At("qlhf5");
    EXPECT_EQ(home1["levels"], nlohmann::json({60, 60, 60, 60}));
    EXPECT_EQ(home2["levels"], nlohmann::json({bought.startLevel + 1, 60, 60, 60}));
    const auto charge = items.Upgrade(bought.tier, bought.startLevel);
    ASSERT_TRUE(charge.has_value());
    ASSERT_EQ(charge->currency, "jinghe");
    EXPECT_EQ(home2["jinghe"].get<int>(), home1["jinghe"].get<int>() - charge->cost);
    EXPECT_EQ(home2["gold"].get<int>(), home1["gold"].get<int>());
    // The settlement's reward is what the server added to the balance.
    ASSERT_TRUE(settlement.is_object());
    EXPECT_GT(settlement["points"].get<int>(), 0);
    EXPECT_GT(settlement["reward"].get<int>(), 0);
    EXPECT_EQ(home3["gold"].get<int>(), home2["gold"].get<int>() + settlement["reward"].get<int>());

    ASSERT_EQ(WEXITSTATUS(server.Stop(SIGTERM)), 0);
    const server::BackendStore store(dir / "server.db");
    const auto account = store.FindAccount(objectId);
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(account->gold, home3["gold"].get<int>());
    const auto plane = store.FindPart(objectId, "plane", "qlhf5");
    ASSERT_TRUE(plane.has_value());
    EXPECT_EQ(plane->level, bought.startLevel + 1);
    EXPECT_TRUE(plane->equipped);
    EXPECT_FALSE(store.FindPart(objectId, "plane", "lttj5").value().equipped);
    const auto gift = store.FindPart(objectId, "plane", kGiftItem);
    ASSERT_TRUE(gift.has_value());
    EXPECT_EQ(gift->level, items.At(kGiftItem).startLevel);
    EXPECT_FALSE(gift->equipped);

    // The one-line summary names every step.
    const std::string summary = report["summary"];
    for (const char* step : {"out > home > warehouse > home > endless > settlement > home", "bought qlhf5",
                             "gift code granted mzhd5", "gift code refused", "gold credited"})
        EXPECT_NE(summary.find(step), std::string::npos) << step << " in " << summary;

    // A frame of each screen.
    EXPECT_GE(std::distance(fs::directory_iterator(frames), fs::directory_iterator{}), 20);
}

}  // namespace
