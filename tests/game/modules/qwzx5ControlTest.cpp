/*
 * Checks the order, spacing and turns of the bursts, and how full power resets the turn index.
 * Tests step the battle and read the shots' turns through one shared watch, which moves on with
 * each read, so a turn is seen once. UntilVolley stops on the frame a volley starts without
 * reading its shot, so callers take that one with Turns before collecting the rest.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WeaponRig.h"
#include "game/modules/qwzx5Control.h"
#include "game/modules/qwzxB1.h"

using namespace game;

namespace {

struct BurstModule : WeaponTest {
    qwzx5Control* m = nullptr;
    Watch w{};
    BurstModule() {
        m = &Equip<qwzx5Control>("part_qwzx5", "qwzx5Pool");
        w = Mark(*pool);
    }
    // The turns of the level-5 shots handed out over `frames` frames, in order.
    std::vector<float> TurnsOver(int frames) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            Step();
            for (float t : Turns(w, modules::QwzxShotKeys[4])) out.push_back(t);
        }
        return out;
    }
    // Frames until the next level-5 countdown volley.
    int UntilVolley() {
        const int before = m->volleysAt(5);
        int n = 0;
        // The cap makes a module that never fires return 100 instead of looping forever.
        while (m->volleysAt(5) == before && n < 100) {
            Step();
            ++n;
        }
        return n;
    }
};

// The turn is -8 degrees times an index that wraps after 4, so a start at 1 gives -8, -16, -24,
// -32 and then 0.
const std::vector<float> kFromIndexOne{-8, -16, -24, -32, 0};
const std::vector<float> kFromIndexZero{0, -8, -16, -24, -32};

TEST_F(BurstModule, LevelFiveBurstsTurnFromTheInitialIndexAndRepeatTheSameOrder) {
    Battle(5, true);
    ASSERT_EQ(UntilVolley(), 5);
    std::vector<float> first = Turns(w, modules::QwzxShotKeys[4]);
    for (float t : TurnsOver(4)) first.push_back(t);
    EXPECT_EQ(first, kFromIndexOne) << "a shot every 0.02 s";
    const int gap = UntilVolley();
    EXPECT_EQ(gap + 4, 20);
    std::vector<float> second = Turns(w, modules::QwzxShotKeys[4]);
    for (float t : TurnsOver(4)) second.push_back(t);
    EXPECT_EQ(second, kFromIndexOne);
    // Ten shots are two rounds of the five indices, so the index is back where it began.
    EXPECT_EQ(m->offsetIndex(), 1);
}

TEST_F(BurstModule, RightTurnsCounterClockwise) {
    m->Right = true;
    Battle(5, true);
    UntilVolley();
    std::vector<float> turns = Turns(w, modules::QwzxShotKeys[4]);
    for (float t : TurnsOver(4)) turns.push_back(t);
    EXPECT_EQ(turns, (std::vector<float>{8, 16, 24, 32, 0}));
}

TEST_F(BurstModule, FullPowerFromLevelThreeResetsTheIndexBeforeTheFirstBurst) {
    Battle(3, true);
    Step(2);
    Battle(5, true, true);
    EXPECT_EQ(m->offsetIndex(), 1);
    Step();
    EXPECT_EQ(m->offsetIndex(), 0) << "the start comes on the first step at level 5";
    EXPECT_EQ(m->volleysAt(5), 0);
    // Bursts start 20 frames apart and last 5, so 30 frames take in two whole bursts and not a
    // third.
    std::vector<float> turns = TurnsOver(30);
    ASSERT_EQ(turns.size(), 10u);
    EXPECT_EQ(std::vector<float>(turns.begin(), turns.begin() + 5), kFromIndexZero);
    EXPECT_EQ(std::vector<float>(turns.begin() + 5, turns.end()), kFromIndexZero);
}

// The start of the animation in a step that also fires: that step's shot keeps the old index,
// the reset counts from the next shot on.
TEST_F(BurstModule, TheResetComesAfterThatStepsVolley) {
    Battle(5, true);
    UntilVolley();
    TurnsOver(18);  // the first burst, then 18 of the 20 steps to the next volley
    Turns(w, modules::QwzxShotKeys[4]);
    gm->MAX = true;  // copied after this frame's step, seen by the next, which fires
    Step();
    EXPECT_EQ(m->offsetIndex(), 1);
    const std::vector<float> mixed = TurnsOver(5);
    // The firing step uses index 1 for -8, then the reset gives the next four shots indices 0, 1,
    // 2 and 3. The index is left at 4, so the following burst opens with -32.
    EXPECT_EQ(mixed, (std::vector<float>{-8, 0, -8, -16, -24}));
    UntilVolley();
    std::vector<float> next = Turns(w, modules::QwzxShotKeys[4]);
    for (float t : TurnsOver(4)) next.push_back(t);
    EXPECT_EQ(next, (std::vector<float>{-32, 0, -8, -16, -24})) << "the index went on from 0 during that burst";
}

TEST_F(BurstModule, LevelThreeRepeatsComeAfterSixAndTwelveHundredthsEvenAfterALevelChange) {
    Battle(3, true);
    std::vector<int> at;
    int first = -1;
    for (int f = 0; f < 14; ++f) {
        Step();
        for (std::size_t n = Since(w, modules::QwzxShotKeys[2]).size(); n > 0; --n) {
            if (first < 0) first = f;
            at.push_back(f - first);
        }
        // The level drops on the frame of the first shot, so the repeats 3 and 6 frames later are
        // still owed by the old level.
        if (f == first) gm->LEVEL = 1;
    }
    EXPECT_EQ(at, (std::vector<int>{0, 3, 6}));
}

TEST_F(BurstModule, ShotsPierceEnemiesAndSlowInFullPower) {
    Battle(1, true);
    Step(5);
    const auto shots = Since(w, modules::QwzxShotKeys[0]);
    ASSERT_EQ(shots.size(), 1u);
    engine::GameObject& shot = *shots[0];
    Enemy(shot.transform().position() + engine::Vector3{0, 0.3f, 0});
    float y = shot.transform().position().y;
    Step();
    EXPECT_NEAR(shot.transform().position().y - y, 10 * 0.02f, 1e-5f);
    gm->MAX = true;
    y = shot.transform().position().y;
    Step();
    EXPECT_NEAR(shot.transform().position().y - y, 8 * 0.02f, 1e-5f);
    // Ten steps of 0.16 units carry the shot 1.6 further, past the enemy set 0.3 ahead of it.
    Step(10);
    EXPECT_TRUE(shot.activeSelf()) << "through the enemy";
    Battle(1, false);
    Step(100);
    EXPECT_FALSE(shot.activeSelf()) << "back at the boundary";
}

}  // namespace
