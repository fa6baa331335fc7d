/*
 * Fires the plane_wxly plane level by level and lets its shots touch enemies, checking which pool
 * copies leave, what they carry and when a spark appears. The tests advance the game in steps of
 * 0.02 s and read back the copies handed out meanwhile, so timings are counted in steps.
 * WxlyLevels and Sparks run one test body over a table of levels and a table of shot classes,
 * while the last two tests cover keys the pool lacks. Random draws are predicted on a copy of the
 * engine's generator, which leaves the game's own sequence where it was.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PlaneWithPool.h"
#include "engine/core/Random.h"
#include "game/battle/Texts.h"
#include "game/planes/SparkShot.h"
#include "game/planes/Texts.h"

using namespace game;

namespace {

const std::string kShot(planes::WxlyShotKey);
const std::string kPower(planes::WxlyPowerShotKey);
// Flight speed in units per second by behaviour class. A copy is checked one step after leaving,
// so a wxlyB2 shot must stand 10 * 0.02 = 0.2 from its fire point.
const std::map<std::string, float, std::less<>> kSpeeds{{"wxlyB1", 8},
                                                        {"wxlyB2", 10},
                                                        {"PiercingSparkBullet", 11},
                                                        {"PiercingSparkBulletFast", 12},
                                                        {"PiercingSparkBulletFastest", 14}};

struct Wxly : PlaneWithPool {
    Wxly() : PlaneWithPool("plane_wxly", "wxlyPool") {}
    engine::Transform& FirePoint(int i) const { return Child({0, 0, i}); }
    // Gives the class name when the copy has exactly one spark shot behaviour. Otherwise it gives
    // the count in brackets, such as "(0)" or "(2)", so a comparison with a class name fails and
    // shows how many were found.
    static std::string SparkShotOf(const engine::GameObject& shot) {
        const auto shots = shot.GetComponents<SparkShot>();
        return shots.size() == 1 ? std::string(shots[0]->typeName()) : "(" + std::to_string(shots.size()) + ")";
    }
    // A plain shot copy carrying a fresh spark shot behaviour of a class.
    engine::GameObject& Fired(std::string_view cls, engine::Vector3 at) {
        // The behaviour is created straight from the registry, without a volley, so a shot of a
        // chosen class can be tried whatever the plane would fire at that level.
        engine::GameObject* shot = pool->SpawnFromPool(planes::WxlyShotKey, at, 0);
        e().registry().Find(cls)->create(*shot);
        return *shot;
    }
};

struct Aim {
    int point;
    const char* cls;
};
struct Level {
    int level;
    // Steps from one volley to the next. The delay before the first volley is the same for the
    // whole table and is checked apart.
    int periodSteps;
    std::map<std::string, std::vector<Aim>, std::less<>> shots;  // by key, in the volley's order
    std::string_view log;
};

class WxlyLevels : public Wxly, public ::testing::WithParamInterface<Level> {};

TEST_P(WxlyLevels, UprightShotsFromTheLevelsFirePointsKeysAndKindsOnItsPeriod) {
    const Level L = GetParam();
    e().Find("Boundary")->SetActive(false);  // copies stay out until the pool hands them out again
    Battle(L.level, true);
    std::vector<int> steps;
    // Twelve volleys: the busier keys come round to their first copies again.
    for (int step = 1; steps.size() < 12; ++step) {
        const HandOuts taken = StepTaking();
        // A step without a volley hands out nothing and is skipped; its number still counts
        // towards the period.
        if (taken.empty()) continue;
        steps.push_back(step);
        // With as many keys taken as expected, and at() finding each expected one below, no copy
        // of another key can slip through.
        ASSERT_EQ(taken.size(), L.shots.size()) << step;
        // Hand-outs are grouped by key, so i counts within a key and the fire point comes from the
        // Aim. At level 4 the volley's fire points 0, 1, 4 and 5 are in the kPower list, and 2, 3,
        // 6 and 7 in the kShot list.
        for (const auto& [key, aims] : L.shots) {
            const auto& copies = taken.at(key);
            ASSERT_EQ(copies.size(), aims.size()) << key;
            for (std::size_t i = 0; i < aims.size(); ++i) {
                EXPECT_EQ(copies[i]->transform().rotation(), 0);
                // Copies come round again within the twelve volleys. A behaviour left from an
                // earlier flight would make this read "(2)", so the check also covers the
                // replacing of the old one.
                EXPECT_EQ(SparkShotOf(*copies[i]), aims[i].cls) << key << " " << i;
                ExpectLeftAlongHeading(*copies[i], FirePoint(aims[i].point).position(),
                                       kSpeeds.at(aims[i].cls) * 0.02f);
            }
        }
    }
    // The first volley comes 5 steps, 0.1 s, into the battle at each level of the table; after
    // that the level's own period counts.
    EXPECT_EQ(steps[0], 5);
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_EQ(steps[i] - steps[i - 1], L.periodSteps);
    // Levels 1 and 2 write their own line once a volley, hence 12 lines for twelve volleys and 0
    // at the other levels.
    EXPECT_EQ(LogLinesWith(planes::WxlyLevel1Log), L.level == 1 ? 12 : 0);
    EXPECT_EQ(LogLinesWith(planes::WxlyLevel2Log), L.level == 2 ? 12 : 0);
}

// The period shrinks from 13 steps (0.26 s) at level 1 to 6 steps (0.12 s) at level 5. Level 4
// keeps the eight classes of level 3 but takes four of its copies from the power key; level 5
// takes all ten from it.
INSTANTIATE_TEST_SUITE_P(
    Table, WxlyLevels,
    ::testing::Values(
        Level{1, 13, {{kShot, {{4, "wxlyB2"}, {5, "wxlyB2"}, {6, "wxlyB1"}, {7, "wxlyB1"}}}}, planes::WxlyLevel1Log},
        Level{2,
              12,
              {{kShot,
                {{2, "PiercingSparkBullet"},
                 {3, "PiercingSparkBullet"},
                 {4, "wxlyB2"},
                 {5, "wxlyB2"},
                 {6, "wxlyB1"},
                 {7, "wxlyB1"}}}},
              planes::WxlyLevel2Log},
        Level{3,
              11,
              {{kShot,
                {{0, "PiercingSparkBulletFast"},
                 {1, "PiercingSparkBulletFast"},
                 {2, "PiercingSparkBullet"},
                 {3, "PiercingSparkBullet"},
                 {4, "wxlyB2"},
                 {5, "wxlyB2"},
                 {6, "wxlyB1"},
                 {7, "wxlyB1"}}}},
              {}},
        Level{4,
              10,
              {{kPower, {{0, "PiercingSparkBulletFast"}, {1, "PiercingSparkBulletFast"}, {4, "wxlyB2"}, {5, "wxlyB2"}}},
               {kShot, {{2, "PiercingSparkBullet"}, {3, "PiercingSparkBullet"}, {6, "wxlyB1"}, {7, "wxlyB1"}}}},
              {}},
        Level{5,
              6,
              {{kPower,
                {{0, "PiercingSparkBulletFastest"},
                 {1, "PiercingSparkBulletFastest"},
                 {2, "PiercingSparkBullet"},
                 {3, "PiercingSparkBullet"},
                 {4, "PiercingSparkBulletFast"},
                 {5, "PiercingSparkBulletFast"},
                 {6, "wxlyB2"},
                 {7, "wxlyB2"},
                 {8, "wxlyB1"},
                 {9, "wxlyB1"}}}},
              {}}),
    [](const auto& test) { return "Level" + std::to_string(test.param.level); });

// The last two fields are limits that a draw between 0 and 1 must exceed for a spark: atMax at
// LEVEL 5, below at LEVEL 4. Limits of 0.8 and 0.4 let about 20% and 60% of the contacts spark.
struct Kind {
    const char* cls;
    float speed;
    float atMax;
    float below;
};

class Sparks : public Wxly, public ::testing::WithParamInterface<Kind> {};

TEST_P(Sparks, EveryEnemyEnteredDrawsOnceForASparkByTheLevelOfThatMoment) {
    const Kind k = GetParam();
    engine::GameObject& shot = Fired(k.cls, {0.5f, -2, 0});
    auto* box = shot.GetComponent<engine::BoxCollider2D>();
    // Cleared first, so that the check after five steps shows the behaviour itself making the
    // collider a trigger.
    box->isTrigger = false;
    Step(5);
    EXPECT_TRUE(box->isTrigger);
    // Five steps are 0.1 s: wxlyB1 at speed 8 climbs 0.8, from -2 to -1.2.
    EXPECT_NEAR(shot.transform().position().y, -2 + k.speed * 0.1f, 1e-3);
    int sparks[2] = {0, 0};
    int expected[2] = {0, 0};
    for (int contact = 0; contact < 24; ++contact) {
        // Full power for the first half; the shot flies on while the level falls.
        const bool max = contact < 12;
        gm->LEVEL = max ? 5 : 4;
        // Must be a copy: drawing from it foretells the game's next draw without using it up. The
        // forecast holds while the contact's draw is the first one made in the coming step.
        engine::RandomGenerator draw = e().random();
        const float r = draw.Range(0.0f, 1.0f);
        // Strictly above the limit: a draw of 0.5 sparks a wxlyB1 shot at level 4, where the limit
        // is 0.4, but not at level 5, where it is 0.8.
        const bool spark = r > (max ? k.atMax : k.below);
        const std::string key(max ? planes::WxlyMaxSparkKey : planes::WxlySparkKey);
        const int before = ActiveOf(key);
        const engine::Vector3 at = shot.transform().position();
        engine::GameObject& enemy = Touching(battle::EnemyTag, at);
        const HandOuts taken = StepTaking();
        EXPECT_TRUE(shot.activeSelf());
        EXPECT_EQ(ActiveOf(key) - before, spark ? 1 : 0) << contact << " r " << r;
        if (spark) {
            const engine::GameObject& s = *taken.at(key).at(0);
            // Where the shot met the enemy (this step's move came first), raised by 0.4.
            EXPECT_NEAR(s.transform().position().x, shot.transform().position().x, 1e-4);
            EXPECT_NEAR(s.transform().position().y, shot.transform().position().y + 0.4f, 1e-4);
            EXPECT_EQ(s.transform().position().z, shot.transform().position().z);
            EXPECT_EQ(s.transform().rotation(), 0);
        }
        expected[max ? 1 : 0] += spark ? 1 : 0;
        sparks[max ? 1 : 0] += taken.contains(key) ? 1 : 0;
        // Removed so that the next contact is a new entry; the draw belongs to an enemy entering,
        // not to each step of overlap.
        engine::Destroy(enemy);
    }
    // Index 0 tallies the contacts below full power and index 1 those at it; sparks counts real
    // hand-outs, expected the foretold ones.
    EXPECT_EQ(sparks[0], expected[0]);
    EXPECT_EQ(sparks[1], expected[1]);
    EXPECT_GT(expected[0], 0);  // the seed gives both outcomes below full power
    EXPECT_LT(expected[0], 12);
    // What it ignores neither sparks nor ends it; the boundary ends it.
    const engine::RandomGenerator untouched = e().random();
    engine::Destroy(Touching(battle::IgnoreTag, shot.transform().position()));
    Step();
    engine::RandomGenerator now = e().random();
    engine::RandomGenerator then = untouched;
    EXPECT_EQ(now.Next(), then.Next());
    EXPECT_TRUE(shot.activeSelf());
    Touching(battle::BoundaryTag, shot.transform().position());
    Step();
    EXPECT_FALSE(shot.activeSelf());
}

// PiercingSparkBulletFast alone has a full power limit of 0.9, about one spark in ten contacts;
// the others have 0.8.
INSTANTIATE_TEST_SUITE_P(Table, Sparks,
                         ::testing::Values(Kind{"wxlyB1", 8, 0.8f, 0.4f}, Kind{"wxlyB2", 10, 0.8f, 0.4f},
                                           Kind{"PiercingSparkBullet", 11, 0.8f, 0.4f},
                                           Kind{"PiercingSparkBulletFast", 12, 0.9f, 0.4f},
                                           Kind{"PiercingSparkBulletFastest", 14, 0.8f, 0.4f}),
                         [](const auto& test) { return std::string(test.param.cls); });

TEST_F(Wxly, ASparkFadesAndGoesBackAndAMissingSparkLeavesTheShotAsItIs) {
    gm->LEVEL = 3;
    engine::GameObject& shot = Fired("wxlyB1", {0, -1, 0});
    Step();
    // Contacts until one sparks.
    HandOuts taken;
    // At level 3 a draw above 0.4 sparks, so twenty contacts are nearly certain to bring one; the
    // ASSERT below stops the test otherwise.
    for (int i = 0; i < 20 && !taken.contains(std::string(planes::WxlySparkKey)); ++i) {
        engine::GameObject& enemy = Touching(battle::EnemyTag, shot.transform().position());
        taken = StepTaking();
        engine::Destroy(enemy);
    }
    ASSERT_TRUE(taken.contains(std::string(planes::WxlySparkKey)));
    engine::GameObject& spark = *taken.at(std::string(planes::WxlySparkKey))[0];
    Step(16);  // its 0.3 s animation hands it back
    EXPECT_FALSE(spark.activeSelf());
    // From here on a drawn spark cannot be handed out, and the shot has to fly on without it.
    pool->queues.erase(std::string(planes::WxlySparkKey));
    for (int i = 0; i < 10; ++i) {
        engine::GameObject& enemy = Touching(battle::EnemyTag, shot.transform().position());
        Step();
        engine::Destroy(enemy);
    }
    EXPECT_TRUE(shot.activeSelf());
    EXPECT_GT(UnknownKeyLines(planes::WxlySparkKey), 0);  // the pool's own lines only
    // Both counts being equal means that the whole log consists of the pool's lines: the shot adds
    // none of its own.
    EXPECT_EQ(UnknownKeyLines(planes::WxlySparkKey), int(e().log().lines().size()));
}

TEST_F(Wxly, AVolleyEndsAtItsFirstMissingShotLeavingTheCopiesItTook) {
    // Level 4 draws on both keys, so losing the plain one breaks the volley in its middle and not
    // at its start.
    pool->queues.erase(kShot);
    Battle(4, true);
    const auto volleys = Taking(5);
    // Fire points 0 and 1 take power copies; fire point 2 finds no plain copy: nothing is equipped.
    ASSERT_EQ(volleys.size(), 1u);
    const auto& taken = volleys[0].second.at(kPower);
    ASSERT_EQ(taken.size(), 2u);
    for (engine::GameObject* copy : taken) {
        EXPECT_TRUE(copy->activeSelf());
        // Behaviours are added after the whole volley has been taken, so these two copies are out
        // and active but carry no spark shot.
        EXPECT_EQ(SparkShotOf(*copy), "(0)");
    }
    EXPECT_EQ(UnknownKeyLines(planes::WxlyShotKey), 1);
    // The countdown is reset as usual: the next try comes one period later.
    EXPECT_EQ(Taking(10).size(), 1u);
    EXPECT_EQ(UnknownKeyLines(planes::WxlyShotKey), 2);
}

}  // namespace
