#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "engine/core/LoadContext.h"
#include "game/enemies/EnemyTiers.h"
#include "tests/TempDir.h"

using namespace game;

namespace {

TEST_F(StageTest, TheStageSceneLoadsItsPoolsWithoutAnError) {
    for (const auto& line : e().log().lines()) ADD_FAILURE() << line;
    Step(3);
    EXPECT_EQ(LogLinesWith("Error"), 0);
    for (int stage = 1; stage <= 6; ++stage) {
        ASSERT_NE(director->stagePools[std::size_t(stage - 1)].get(), nullptr) << "stage " << stage;
        for (std::string_view key : enemies::StageEnemyKey[std::size_t(stage - 1)])
            EXPECT_GE(director->stagePools[std::size_t(stage - 1)]->queues.at(std::string(key)).copies.size(), 5u)
                << key;
    }
    for (int stage = 7; stage <= 10; ++stage) EXPECT_EQ(director->stagePools[std::size_t(stage - 1)].get(), nullptr);
}

// An engine whose assets folder holds only a tiers file of the test's own.
struct TiersFile : ::testing::Test {
    tests::TempDir root{"tiers"};
    // The real file with one edit: `from` replaced by `to` in the text.
    std::string Load(std::string_view from, std::string_view to) {
        std::ifstream in(std::filesystem::path(LANEWING_ASSETS_DIR) / enemies::TiersFile);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!from.empty()) {
            auto at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        }
        std::filesystem::create_directories(root / "enemies");
        std::ofstream(root / enemies::TiersFile) << text;
        engine::Engine e{{.assets = root.path(), .seed = 1, .echoLog = false}};
        try {
            EnemyTiers::Get();
        } catch (const engine::DataError& err) {
            return err.what();
        }
        return {};
    }
};

TEST_F(TiersFile, LoadsTheSevenTiersAndNamesTheFirstBadValueWithItsPath) {
    EXPECT_EQ(Load("", ""), "");
    struct Case {
        std::string_view from, to, path;
    };
    const std::vector<Case> cases{
        {R"("aimed": {"volleys": 1, "period": 0.2, "speed": 3)", R"("aimed": {"volleys": 0, "period": 0.2, "speed": 3)",
         "/tiers/0/aimed/volleys"},
        {R"("period": 0.4, "bullets": 6)", R"("period": 0, "bullets": 6)", "/tiers/0/ring/period"},
        {R"("bullets": 6, "key": "EnemyShotRingA")", R"("bullets": 6, "key": "Nope")", "/tiers/0/ring/key"},
        {R"("bullets": 6)", R"("bullets": 0)", "/tiers/0/ring/bullets"},
        {R"("rotations": [8, -8])", R"("rotations": [])", "/tiers/0/fan/rotations"},
        {R"({"tier": 2, "component": "en_e12")", R"({"tier": 1, "component": "en_e11")", "/tiers/1"},
        {R"("tier": 3, "component": "en_e13")", R"("tier": 3, "component": "en_e14")", "/tiers/2/component"},
        {R"("entrySpeed": 6)", R"("entrySpeed": 6, "speed": 1)", "/tiers/0/speed"},
        {R"("damage": 80)", R"("damage": "80")", "/tiers/0/aimed/damage"},
    };
    for (const Case& c : cases) {
        std::string error = Load(c.from, c.to);
        EXPECT_NE(error.find(std::string("tiers.json: ") + std::string(c.path)), std::string::npos)
            << c.to << ": " << error;
    }
}

}  // namespace
