/*
 * Checks the eleven shots of one volley against a table of expected drifts. The fixture equips the
 * module and fires a first volley at a chosen level. The tests then look at the mover on each
 * shot, at how the shots move step by step, and at what an enemy over the muzzle does to the first
 * of them.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <typeinfo>

#include "WeaponRig.h"
#include "game/modules/FanShotMovers.h"
#include "game/modules/hqss5Control.h"

using namespace game;

namespace {

// Each place of the fan: its mover's drift, in units per second (left and down negative).
struct Place {
    const char* mover;
    float ver, ho, jiange, fast;
};
// Entry i is compared with the i-th shot handed out, so the rows must stay in spawn order. A
// jiange of 9 means slow steps up to 8 and a climb from step 9 on.
constexpr std::array<Place, 11> kFan{{
    {"FanShotMoverUp", 0.4f, 0, 9, 12},
    {"FanShotMoverL1", 0.5f, -0.7f, 14, 12.5f},
    {"FanShotMoverR1", 0.5f, 0.7f, 14, 12.5f},
    {"FanShotMoverL2", 0.3f, -0.9f, 18, 13.3f},
    {"FanShotMoverR2", 0.3f, 0.9f, 18, 13.3f},
    {"FanShotMoverL3", 0, -1.2f, 22, 14},
    {"FanShotMoverR3", 0, 1.2f, 22, 14},
    {"FanShotMoverL4", -0.2f, -0.8f, 26, 14.8f},
    {"FanShotMoverR4", -0.2f, 0.8f, 26, 14.8f},
    {"FanShotMoverL5", -0.3f, -0.25f, 30, 16},
    {"FanShotMoverR5", -0.3f, 0.25f, 30, 16},
}};

struct Fan : WeaponTest {
    hqss5Control* m = nullptr;
    Fan() { m = &Equip<hqss5Control>("part_hqss5", "hqss5Pool"); }
    // The fan of the first volley at `level`.
    std::vector<engine::GameObject*> FirstFan(int level) {
        // The mark has to come before the battle starts, so that the result holds this volley and
        // no earlier copies.
        Watch w = Mark(*pool);
        Battle(level, true);
        Step(5);
        return Since(w, modules::HqssShotKeys[std::size_t(level - 1)]);
    }
};

TEST_F(Fan, ElevenShotsUnderTheLevelsKeyEachWithItsOwnMoverInSpawnOrder) {
    for (int level : {1, 5}) {
        const auto fan = FirstFan(level);
        ASSERT_EQ(fan.size(), kFan.size()) << "level " << level;
        for (std::size_t i = 0; i < fan.size(); ++i) {
            const auto movers = fan[i]->GetComponents<FanShotMover>();
            ASSERT_EQ(movers.size(), 1u) << i;
            const FanShotMover& mv = *movers.front();
            EXPECT_EQ(e().registry().ForType(typeid(mv), typeid(mv)).name, kFan[i].mover);
            EXPECT_FLOAT_EQ(mv.ver(), kFan[i].ver) << kFan[i].mover;
            EXPECT_FLOAT_EQ(mv.ho(), kFan[i].ho) << kFan[i].mover;
            EXPECT_FLOAT_EQ(mv.jiange(), kFan[i].jiange) << kFan[i].mover;
            EXPECT_FLOAT_EQ(mv.fastSpeed(), kFan[i].fast) << kFan[i].mover;
            EXPECT_TRUE(InState(fan[i]->transform().GetChild(0).gameObject(), "Bright")) << i;
        }
        Battle(level, false);
        Step(100);
    }
}

// Step n of a mover moves it by the drift while jiange > n, and up at its fast speed after.
TEST_F(Fan, SlowDriftLastsJiangeLessOneStepsThenTheShotClimbs) {
    const auto fan = FirstFan(3);
    ASSERT_EQ(fan.size(), kFan.size());
    // Positions are filed under the mover's own step count, so the comparison does not depend on
    // how many steps a shot had taken when sampling began.
    std::array<std::map<int, engine::Vector3>, 11> at;
    for (int frame = 0; frame < 34; ++frame) {
        for (std::size_t i = 0; i < fan.size(); ++i)
            at[i][fan[i]->GetComponent<FanShotMover>()->steps()] = fan[i]->transform().position();
        Step();
    }
    for (std::size_t i = 0; i < fan.size(); ++i) {
        const Place& p = kFan[i];
        for (int n = 2; n <= 32; ++n) {
            ASSERT_TRUE(at[i].count(n) && at[i].count(n - 1)) << p.mover << " step " << n;
            const engine::Vector3 d = at[i][n] - at[i][n - 1];
            // For jiange 9 and ver 0.4, step 8 rises 0.4 × 0.02 = 0.008 and step 9 rises 12 × 0.02
            // = 0.24 with no sideways part.
            const bool slow = p.jiange > float(n);
            EXPECT_NEAR(d.x, slow ? p.ho * 0.02f : 0, 1e-5f) << p.mover << " step " << n;
            EXPECT_NEAR(d.y, slow ? p.ver * 0.02f : p.fast * 0.02f, 1e-5f) << p.mover << " step " << n;
        }
    }
}

TEST_F(Fan, AShotMeetingAnEnemyInItsDriftIsGoneAtOnce) {
    Enemy({0, -2.6f, 0}, {0.1f, 0.1f});  // over the muzzle
    const auto fan = FirstFan(2);
    ASSERT_FALSE(fan.empty());
    Step(8);
    EXPECT_FALSE(fan[0]->activeSelf());
    // The first shot's mover has jiange 9, so fewer than 9 steps proves it vanished before its
    // climb.
    EXPECT_LT(fan[0]->GetComponent<FanShotMover>()->steps(), 9);
}

}  // namespace
