/*
 * Equips one side-gun module with its pool on the test rig and checks when it fires, at which
 * turns, and what one of its shots does in flight. SideGun marks the pool once the module is
 * equipped; each read through that mark returns just what was handed out since the read before, so
 * the order of steps and reads matters. The last test goes round the module and takes its shot
 * straight from the pool.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "WeaponRig.h"
#include "game/modules/sszf5B1.h"
#include "game/modules/sszf5Control.h"

using namespace game;

namespace {

struct SideGun : WeaponTest {
    sszf5Control* m = nullptr;
    Watch w{};
    SideGun() {
        m = &Equip<sszf5Control>("part_sszf5", "sszfPool");
        w = Mark(*pool);
    }
};

class Mirroring : public SideGun, public ::testing::WithParamInterface<bool> {};

// One shot at once, the other three on the next frame in the order they were scheduled.
TEST_P(Mirroring, LevelFiveFiresSeventeenThenTwentyThreeElevenTwentyNineOnTheNextFrame) {
    const bool left = GetParam();
    m->LEFT = left;
    // Mirroring turns each angle to the other side: 17, 23, 11 and 29 become -17, -23, -11 and
    // -29.
    const float sign = left ? -1 : 1;
    Battle(5, true);
    // Level 5 stays silent for these 24 steps and fires first on the 25th.
    Step(24);
    EXPECT_TRUE(Since(w, modules::SszfAngledKey).empty());
    Step();
    EXPECT_EQ(Turns(w, modules::SszfAngledKey), (std::vector<float>{17 * sign}));
    EXPECT_TRUE(InState(m->HIT->gameObject(), "Flash"));
    Step();
    EXPECT_EQ(Turns(w, modules::SszfAngledKey), (std::vector<float>{23 * sign, 11 * sign, 29 * sign}));
    Step();
    EXPECT_TRUE(Turns(w, modules::SszfAngledKey).empty());
}

INSTANTIATE_TEST_SUITE_P(LEFT, Mirroring, ::testing::Values(false, true));

TEST_F(SideGun, LevelOneFiresThreeStraightShotsEightHundredthsApart) {
    Battle(1, true);
    std::vector<int> frames;
    for (const Arrival& a : Arrivals(w, modules::SszfShotKey, 14)) {
        frames.push_back(a.frame);
        EXPECT_EQ(a.turns, (std::vector<float>{0}));
    }
    // At 0.02 s a step, 0.08 s is 4 steps, so the shots fall 0, 4 and 8 frames after the first.
    EXPECT_EQ(frames, (std::vector<int>{0, 4, 8}));
}

TEST_F(SideGun, WithoutHITTheFlashingRoutinesFireNothingAndTheCountdownGoesOn) {
    m->HIT = nullptr;
    Battle(1, true);
    Step(6 + 41 + 8);
    EXPECT_TRUE(Since(w, modules::SszfShotKey).empty());
    EXPECT_EQ(m->volleysAt(1), 2);
    // Two volleys of three routines each, all failed.
    EXPECT_EQ(m->failedRoutines(), 6);
}

// In full power the shots fly at 10 instead of 12 and leave the full-power effect on each enemy
// they cross.
TEST_F(SideGun, AShotCrossingTwoEnemiesLeavesTwoEffectsAndReachesTheBoundary) {
    Enemy({0, -1, 0}, {0.3f, 0.3f});
    Enemy({0, 0.5f, 0}, {0.3f, 0.3f});
    for (bool max : {false, true}) {
        gm->MAX = max;
        engine::GameObject& shot = *pool->SpawnFromPool(modules::SszfShotKey, {0, -2, 0}, 0);
        shot.AddComponent<sszf5B1>();
        // Marked anew in each pass, so effects left by the pass before are not counted.
        Watch fx = Mark(*pool);
        Step();
        const float y = shot.transform().position().y;
        Step();
        EXPECT_NEAR(shot.transform().position().y - y, (max ? 10 : 12) * 0.02f, 1e-4f);
        // Even at 10 units a second, 0.2 a step, 40 steps cover 8 units: from -2 past the farther
        // enemy at 0.5.
        Step(40);
        EXPECT_EQ(Since(fx, max ? modules::SszfMaxHitKey : modules::SszfHitKey).size(), 2u) << max;
        EXPECT_TRUE(Since(fx, max ? modules::SszfHitKey : modules::SszfMaxHitKey).empty()) << max;
        Step(60);
        EXPECT_FALSE(shot.activeSelf());
    }
}

}  // namespace
