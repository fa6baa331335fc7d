/*
 * Checks the data behind the stages and enemies: the pools the stage scene loads, the tiers file
 * with its validation, and the values of tiers and stage rows. StageTest cases read what the
 * running stage has loaded, while TiersFile writes an edited copy of the real file to a temporary
 * folder, starts a bare engine on it and returns the error text. The two value tests repeat their
 * tables by hand, so a deliberate change to the data has to be made here as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "engine/core/LoadContext.h"
#include "game/enemies/EnemyTiers.h"
#include "game/enemies/StageRows.h"
#include "game/enemies/Texts.h"
#include "tests/TempDir.h"

using namespace game;

namespace {

TEST_F(StageTest, TheStageSceneLoadsItsPoolsWithoutAnError) {
    // Straight after loading, a log line of any kind is a failure and is printed; after the three
    // frames below, only lines with "Error" count.
    for (const auto& line : e().log().lines()) ADD_FAILURE() << line;
    Step(3);
    EXPECT_EQ(LogLinesWith("Error"), 0);
    for (int stage = 1; stage <= 6; ++stage) {
        // Stages count from 1 and the pool array from 0. The assertion stops the test before a
        // null pool is dereferenced in the loop below.
        ASSERT_NE(director->stagePools[std::size_t(stage - 1)].get(), nullptr) << "stage " << stage;
        // A wave can take five enemies of the same key at once, so five copies is the least a key
        // needs. A key missing from the pool makes `at` throw.
        for (std::string_view key : enemies::StageEnemyKey[std::size_t(stage - 1)])
            EXPECT_GE(director->stagePools[std::size_t(stage - 1)]->queues.at(std::string(key)).copies.size(), 5u)
                << key;
    }
    // The array has room for ten stages, but pools exist for the first six.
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
            // Just the first match is replaced, which is why a short text such as "bullets": 6
            // changes tier 1 and leaves later tiers alone. The text must match the file exactly,
            // spaces included.
            auto at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        }
        // An output stream creates a file but not its folder, so the folder has to come first.
        std::filesystem::create_directories(root / "enemies");
        // The stream is a temporary, closed and flushed at the end of this statement, so the
        // engine below reads a complete file.
        std::ofstream(root / enemies::TiersFile) << text;
        // A new engine for each load: after the unedited file has loaded well, the edited ones
        // must still be read and refused.
        engine::Engine e{{.assets = root.path(), .seed = 1, .echoLog = false}};
        try {
            EnemyTiers::Get();
        } catch (const engine::DataError& err) {
            return err.what();
        }
        // An empty string means the file loaded.
        return {};
    }
};

TEST_F(TiersFile, LoadsTheSevenTiersAndNamesTheFirstBadValueWithItsPath) {
    // The unedited file has to load first; otherwise the errors below could come from something
    // other than the edits.
    EXPECT_EQ(Load("", ""), "");
    struct Case {
        std::string_view from, to, path;
    };
    // Paths count from 0, so the entry of tier 2 is /tiers/1. A tier out of sequence is reported
    // at the whole entry, a wrong component at its field. An unknown field is refused too, as is a
    // number written as a string.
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
        // The file name and path are matched together, while the wording after them is left free.
        EXPECT_NE(error.find(std::string("tiers.json: ") + std::string(c.path)), std::string::npos)
            << c.to << ": " << error;
    }
}

// Every tier's volleys, periods, speeds, ramps and damage as the tier table gives them.
TEST_F(StageTest, TheTiersFileHoldsTheTierTableValues) {
    struct R {
        float start, end, step;
    };
    struct P {
        int volleys;
        float period;
        R ramp;
        int damage;
    };
    // Filled by position, so the member order must match the rows below. The aimed pattern has a
    // single speed where the other four have a ramp, and the bullet count belongs to the ring.
    struct Tier {
        int volleys1;
        float period1, speed1;
        int damage1;
        P straight, fan, row, ring;
        int bullets;
    };
    // Read the ring of the fifth row, {3, 0.33f, {-3, 4, 0.2f}, 160}, as three volleys 0.33 s
    // apart, with bullets that start backwards at speed -3, gain 0.2 per ramp tick up to 4, and do
    // 160 damage.
    const Tier table[7] = {
        {1,
         0.2f,
         3,
         80,
         {1, 0.2f, {2, 3, 0.2f}, 60},
         {1, 0.2f, {1, 3, 0.1f}, 70},
         {1, 0.4f, {1, 3, 1}, 60},
         {1, 0.4f, {0, 3, 0.1f}, 70},
         6},
        {1,
         0.1f,
         3.5f,
         90,
         {1, 0.2f, {1, 3.5f, 0.2f}, 70},
         {1, 0.2f, {1, 3.5f, 0.2f}, 90},
         {2, 0.5f, {1, 3.5f, 0.5f}, 80},
         {2, 0.4f, {0, 3.5f, 0.2f}, 190},
         8},
        {2,
         0.3f,
         4.5f,
         110,
         {1, 0.2f, {2, 4, 0.25f}, 80},
         {1, 0.4f, {1, 4, 0.2f}, 100},
         {2, 0.45f, {1, 4, 1}, 100},
         {2, 0.3f, {0, 4, 0.2f}, 110},
         8},
        {2,
         0.32f,
         5.5f,
         130,
         {2, 0.2f, {1, 5, 0.4f}, 120},
         {2, 0.3f, {1, 5, 0.25f}, 120},
         {3, 0.45f, {1, 5, 0.25f}, 120},
         {2, 0.4f, {0, 4.5f, 0.1f}, 130},
         9},
        {3,
         0.38f,
         6,
         220,
         {3, 0.2f, {2, 5.5f, 0.4f}, 170},
         {3, 0.35f, {1, 5, 0.25f}, 160},
         {3, 0.5f, {1, 5, 1}, 160},
         {3, 0.33f, {-3, 4, 0.2f}, 160},
         10},
        {4,
         0.2f,
         6,
         150,
         {3, 0.2f, {2, 6, 0.2f}, 130},
         {3, 0.2f, {1, 5.5f, 0.5f}, 100},
         {4, 0.3f, {1, 4, 1}, 100},
         {2, 0.4f, {-3, 4, 0.2f}, 180},
         12},
        {4,
         0.2f,
         6,
         150,
         {3, 0.2f, {2, 6, 0.2f}, 120},
         {3, 0.2f, {1, 7, 0.5f}, 100},
         {4, 0.3f, {1, 4, 1}, 100},
         {2, 0.4f, {-2, 5, 0.2f}, 200},
         12},
    };
    for (int t = 1; t <= 7; ++t) {
        // Tiers count from 1, the table from 0.
        const Tier& x = table[t - 1];
        const PatternEnemyProfile& p = EnemyTiers::Get().tier(t);
        EXPECT_EQ(p.aimed.volleys, x.volleys1) << t;
        EXPECT_FLOAT_EQ(p.aimed.period, x.period1) << t;
        EXPECT_FLOAT_EQ(p.aimed.speed, x.speed1) << t;
        EXPECT_EQ(p.aimed.damage, x.damage1) << t;
        // Takes plain values instead of a profile, so the four ramped patterns can share it
        // whatever their types are.
        auto check = [&](const char* what, int volleys, float period, float start, float end, float step, int damage,
                         const P& want) {
            EXPECT_EQ(volleys, want.volleys) << t << " " << what;
            EXPECT_FLOAT_EQ(period, want.period) << t << " " << what;
            EXPECT_FLOAT_EQ(start, want.ramp.start) << t << " " << what;
            EXPECT_FLOAT_EQ(end, want.ramp.end) << t << " " << what;
            EXPECT_FLOAT_EQ(step, want.ramp.step) << t << " " << what;
            EXPECT_EQ(damage, want.damage) << t << " " << what;
        };
        check("straight", p.straight.volleys, p.straight.period, p.straight.ramp.start, p.straight.ramp.end,
              p.straight.ramp.step, p.straight.damage, x.straight);
        check("fan", p.fan.volleys, p.fan.period, p.fan.ramp.start, p.fan.ramp.end, p.fan.ramp.step, p.fan.damage,
              x.fan);
        check("row", p.row.volleys, p.row.period, p.row.ramp.start, p.row.ramp.end, p.row.ramp.step, p.row.damage,
              x.row);
        check("ring", p.ring.volleys, p.ring.period, p.ring.ramp.start, p.ring.ramp.end, p.ring.ramp.step,
              p.ring.damage, x.ring);
        EXPECT_EQ(p.ring.bullets, x.bullets) << t;
    }
}

// Stages 1 to 5 end in a boss after 17, 17, 19, 21 and 27 waves; each names one of the five
// boss-creation operations, and the boss of the last is the one its bullets find by name.
TEST_F(StageTest, TheStageRowsHoldTheStageTable) {
    struct Row {
        // One less than the number of waves, because a stage ends when its count exceeds the
        // threshold: 17 waves for 16.
        int threshold;
        std::string_view create, boss;
    };
    const Row table[] = {
        {16, "createBoss1", "fuying"},  {16, "createBoss2", "huimie"},        {18, "createBoss3", "arsControl"},
        {20, "createBoss4", "yaojing"}, {26, "createBoss999", "ahlwControl"},
    };
    const StageRows& stages = StageRows::Get();
    // Must hold before the loop, which indexes the rows by the table's size.
    ASSERT_EQ(stages.rows.size(), std::size(table));
    for (std::size_t i = 0; i < std::size(table); ++i) {
        const StageRow& row = stages.rows[i];
        EXPECT_EQ(row.stage, int(i) + 1);
        EXPECT_EQ(row.threshold, table[i].threshold) << row.stage;
        // The director keeps its own thresholds, and they have to agree with the rows.
        EXPECT_EQ(director->WaveThreshold.at(i), table[i].threshold) << row.stage;
        EXPECT_EQ(row.create, table[i].create) << row.stage;
        EXPECT_EQ(row.boss.name(), table[i].boss) << row.stage;
        EXPECT_FALSE(row.warning.empty()) << row.stage;
    }
    // The name of the object the operation creates, which differs here from the row's boss name,
    // "ahlwControl".
    EXPECT_EQ(stages.OfOperation(enemies::CreateBossMethod[4]).name, "BossAhlw");
}

}  // namespace
