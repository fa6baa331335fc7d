#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "WeaponRig.h"
#include "game/modules/blsd5Control.h"
#include "game/modules/hqss5Control.h"
#include "game/modules/jzrm5Control.h"
#include "game/modules/qwzx5Control.h"
#include "game/modules/sljx5Control.h"
#include "game/modules/sszf5Control.h"
#include "game/modules/xxmc5Control.h"
#include "game/modules/zyzh5Control.h"

using namespace game;

namespace {

// One module at one level: the steps of 0.02f until its first volley and between the later ones,
// as float32 countdowns of the modules' initial values and periods give them.
struct Row {
    const char* part;
    const char* pool;
    int level;
    float period;     // the module's period at that level
    int firstSteps;   // 0.1 -> 5, sszf5's 0.5 -> 25
    int periodSteps;  // the smallest whole number of steps whose float sum reaches the period
    bool atStep;      // copies the battle state at the head of each step
};
std::ostream& operator<<(std::ostream& os, const Row& r) { return os << r.part << " level " << r.level; }

WeaponModule& Module(engine::GameObject& part) { return *part.GetComponent<WeaponModule>(); }

class CountdownTables : public ModuleTest, public ::testing::WithParamInterface<Row> {};

TEST_P(CountdownTables, FirstVolleyAfterTheInitialCountdownThenOneEveryPeriodInWholeSteps) {
    const Row& r = GetParam();
    MakePool(r.pool);
    WeaponModule& m = Module(Make(r.part, {0, -3, 0}));
    Step();
    gm->LEVEL = r.level;
    gm->FIRE = true;
    // A module that copies each frame sees fire one frame late; one that copies at the step, in
    // the same frame's step (the one-step lag).
    auto framesUntil = [&](int count) {
        for (int f = 1; f <= 400; ++f) {
            Step();
            if (m.volleysAt(r.level) >= count) return f;
        }
        return -1;
    };
    EXPECT_EQ(framesUntil(1), r.firstSteps + (r.atStep ? 0 : 1));
    EXPECT_EQ(framesUntil(2), r.periodSteps);
    EXPECT_EQ(framesUntil(3), r.periodSteps);
    EXPECT_EQ(m.countdownOf(r.level), r.period);
    EXPECT_EQ(m.failedRoutines(), 0);
    EXPECT_EQ(LogLinesWith("Error in"), 0) << "shots and effects start and fly without a failure";
}

// Periods and steps of every level of the eight modules.
INSTANTIATE_TEST_SUITE_P(
    Float32, CountdownTables,
    ::testing::Values(
        Row{"part_hqss5", "hqss5Pool", 1, 2.2f, 5, 111, false}, Row{"part_hqss5", "hqss5Pool", 2, 1.8f, 5, 91, false},
        Row{"part_hqss5", "hqss5Pool", 3, 1.5f, 5, 76, false}, Row{"part_hqss5", "hqss5Pool", 4, 1.2f, 5, 61, false},
        Row{"part_hqss5", "hqss5Pool", 5, 0.6f, 5, 31, false}, Row{"part_qwzx5", "qwzx5Pool", 1, 0.8f, 5, 41, false},
        Row{"part_qwzx5", "qwzx5Pool", 2, 0.7f, 5, 36, false}, Row{"part_qwzx5", "qwzx5Pool", 3, 0.6f, 5, 31, false},
        Row{"part_qwzx5", "qwzx5Pool", 4, 0.5f, 5, 25, false}, Row{"part_qwzx5", "qwzx5Pool", 5, 0.4f, 5, 20, false},
        Row{"part_blsd5", "blsd5Pool", 1, 1.2f, 5, 61, false}, Row{"part_blsd5", "blsd5Pool", 2, 1.0f, 5, 51, false},
        Row{"part_blsd5", "blsd5Pool", 3, 0.8f, 5, 41, false}, Row{"part_blsd5", "blsd5Pool", 4, 0.7f, 5, 36, false},
        Row{"part_blsd5", "blsd5Pool", 5, 0.65f, 5, 33, false}, Row{"part_xxmc5", "xxmc5Pool", 1, 1.5f, 5, 76, true},
        Row{"part_xxmc5", "xxmc5Pool", 2, 1.3f, 5, 66, true}, Row{"part_xxmc5", "xxmc5Pool", 3, 0.8f, 5, 41, true},
        Row{"part_xxmc5", "xxmc5Pool", 4, 0.8f, 5, 41, true}, Row{"part_xxmc5", "xxmc5Pool", 5, 0.25f, 5, 13, true},
        Row{"part_zyzh5", "zyzh5Pool", 1, 2.5f, 5, 126, false}, Row{"part_zyzh5", "zyzh5Pool", 2, 2.2f, 5, 111, false},
        Row{"part_zyzh5", "zyzh5Pool", 3, 1.8f, 5, 91, false}, Row{"part_zyzh5", "zyzh5Pool", 4, 1.6f, 5, 81, false},
        Row{"part_zyzh5", "zyzh5Pool", 5, 0.2f, 5, 11, false}, Row{"part_jzrm5", "jzrm5Pool", 1, 3.0f, 5, 151, true},
        Row{"part_jzrm5", "jzrm5Pool", 2, 2.5f, 5, 126, true}, Row{"part_jzrm5", "jzrm5Pool", 3, 2.0f, 5, 101, true},
        Row{"part_jzrm5", "jzrm5Pool", 4, 1.5f, 5, 76, true}, Row{"part_jzrm5", "jzrm5Pool", 5, 0.5f, 5, 25, true},
        Row{"part_sljx5", "sljxPool", 1, 0.6f, 5, 31, true}, Row{"part_sljx5", "sljxPool", 2, 0.6f, 5, 31, true},
        Row{"part_sljx5", "sljxPool", 3, 0.6f, 5, 31, true}, Row{"part_sljx5", "sljxPool", 4, 0.6f, 5, 31, true},
        Row{"part_sljx5", "sljxPool", 5, 0.32f, 5, 16, true}, Row{"part_sszf5", "sszfPool", 1, 0.8f, 5, 41, false},
        Row{"part_sszf5", "sszfPool", 2, 0.7f, 5, 36, false}, Row{"part_sszf5", "sszfPool", 3, 0.6f, 5, 31, false},
        Row{"part_sszf5", "sszfPool", 4, 0.5f, 5, 25, false}, Row{"part_sszf5", "sszfPool", 5, 0.4f, 25, 20, false}));

// The three modules that copy at the step, and count level 4 on level 3's countdown.
struct Shared {
    const char* part;
    const char* pool;
    float period3, period4;
    int steps4;  // level 4's own period in steps
};
std::ostream& operator<<(std::ostream& os, const Shared& s) { return os << s.part; }

class SharedCountdown : public ModuleTest, public ::testing::WithParamInterface<Shared> {};

TEST_P(SharedCountdown, StateIsSeenAtTheNextStepAndLevelFourContinuesLevelThreesRemainder) {
    const Shared& s = GetParam();
    MakePool(s.pool);
    WeaponModule& m = Module(Make(s.part, {0, -3, 0}));
    Step();
    // The change lands before the frame; that frame's step already runs at level 3 with fire on.
    gm->LEVEL = 3;
    gm->FIRE = true;
    Step();
    EXPECT_EQ(m.levelCopy(), 3);
    EXPECT_FLOAT_EQ(m.countdownOf(3), 0.1f - 0.02f);
    Step(4);
    ASSERT_EQ(m.volleysAt(3), 1);
    Step(10);  // 10 steps into level 3's period
    gm->LEVEL = 4;
    Step();
    EXPECT_EQ(m.levelCopy(), 4);
    EXPECT_FLOAT_EQ(m.countdownOf(4), m.countdownOf(3));
    // The first level-4 volley when level 3's remainder runs out, then level 4's own period.
    auto stepsUntil = [&](int count) {
        int n = 0;
        while (m.volleysAt(4) < count && n < 400) {
            Step();
            ++n;
        }
        return n;
    };
    int periodSteps3 = 0;
    for (float c = s.period3; c > 0; c -= 0.02f) ++periodSteps3;
    EXPECT_EQ(10 + 1 + stepsUntil(1), periodSteps3) << "level 3's period, continued across the change";
    const int next = stepsUntil(2);
    EXPECT_EQ(next, s.steps4);
    EXPECT_EQ(m.volleysAt(3), 1);
}

INSTANTIATE_TEST_SUITE_P(AtStep, SharedCountdown,
                         ::testing::Values(Shared{"part_xxmc5", "xxmc5Pool", 0.8f, 0.8f, 41},
                                           Shared{"part_jzrm5", "jzrm5Pool", 2.0f, 1.5f, 76},
                                           Shared{"part_sljx5", "sljxPool", 0.6f, 0.6f, 31}));

// The seven modules with the max-level animation: full power at level 5 starts it on the first
// step, even before that level's first volley; back to level 4 without MAX it ends once.
struct Animated {
    const char* part;
    const char* pool;
};
std::ostream& operator<<(std::ostream& os, const Animated& a) { return os << a.part; }

class MaxAnimation : public ModuleTest, public ::testing::WithParamInterface<Animated> {};

TEST_P(MaxAnimation, StartsAtLevelFiveWithMaxAndEndsOnceTheLevelDrops) {
    const Animated& r = GetParam();
    MakePool(r.pool);
    engine::GameObject& part = Make(r.part, {0, -3, 0});
    WeaponModule& m = Module(part);
    Step();
    auto state = [&](const char* s) {
        return part.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().IsName(s);
    };
    Battle(4, true);
    Step(3);
    EXPECT_TRUE(state("Idle"));
    Battle(5, true, true);
    Step(2);
    EXPECT_TRUE(state("Max"));
    EXPECT_FALSE(m.armed());
    EXPECT_EQ(m.volleysAt(5), 0) << "the start comes before the level's first volley";
    Step(10);
    Battle(4, true, false);
    Step(2);
    EXPECT_TRUE(state("Idle"));
    EXPECT_TRUE(m.armed());
    EXPECT_FALSE(m.seenLevel5());
}

INSTANTIATE_TEST_SUITE_P(SevenModules, MaxAnimation,
                         ::testing::Values(Animated{"part_qwzx5", "qwzx5Pool"}, Animated{"part_blsd5", "blsd5Pool"},
                                           Animated{"part_xxmc5", "xxmc5Pool"}, Animated{"part_zyzh5", "zyzh5Pool"},
                                           Animated{"part_jzrm5", "jzrm5Pool"}, Animated{"part_sljx5", "sljxPool"},
                                           Animated{"part_sszf5", "sszfPool"}));

TEST_F(ModuleTest, TheFanModuleHasNoMaxAnimation) {
    MakePool("hqss5Pool");
    engine::GameObject& part = Make("part_hqss5", {0, -3, 0});
    Step();
    Battle(5, true, true);
    Step(5);
    EXPECT_EQ(part.GetComponent<engine::Animator>(), nullptr);
    EXPECT_EQ(Module(part).failedRoutines(), 0);
    EXPECT_FALSE(Module(part).maxCopy());
}

}  // namespace
