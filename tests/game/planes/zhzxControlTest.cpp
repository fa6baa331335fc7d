/*
 * Checks the fans of the plane_zhzx plane by turning each one into an angle per fire point. A
 * shot's angle is a fixed multiple of one shared step: levels 1 to 4 set that step to a value of
 * their own, and full power moves it by 2.5 a fan, up and down between extremes beyond 12 and -12.
 * Step and direction outlive a change of level, so what was fired before matters. Most tests
 * therefore let the repeats of an earlier fan run out before full power begins, and one overlaps
 * them on purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "PlaneWithPool.h"
#include "game/battle/Texts.h"
#include "game/planes/ShotMovers.h"
#include "game/planes/Texts.h"
#include "game/planes/zhzxControl.h"

using namespace game;

namespace {

constexpr std::string_view kPoints = "Guns/Points";

struct Zhzx : PlaneWithPool {
    Zhzx() : PlaneWithPool("plane_zhzx", "zhzxPool") {}
    zhzxControl& control() { return *plane->GetComponent<zhzxControl>(); }
    // Finds the fire point by position, within 1e-5, so it works while the plane and the shot are
    // still where the shot was fired. It gives -1 for a shot that matches none, and at() in Angles
    // then throws.
    int PointOf(const FiredShot& s) const {
        for (int i = 0; i < 9; ++i) {
            const engine::Vector3 p = FirePointAt(kPoints, i);
            if (std::abs(p.x - s.x()) < 1e-5f && std::abs(p.y - s.y()) < 1e-5f) return i;
        }
        return -1;
    }
    // The angle of each fire point's shot in a fan (NaN where none).
    std::vector<float> Angles(const std::vector<FiredShot>& fan) const {
        // NaN fails any EXPECT_NEAR, so a fire point without a shot cannot pass for one fired at
        // angle 0.
        std::vector<float> out(9, NAN);
        for (const FiredShot& s : fan) out.at(std::size_t(PointOf(s))) = s.angle();
        return out;
    }
    // The step of the next fan, read from the shot of fire point 4 (turned by one step).
    float NextStep(int limit = 10) {
        const auto [steps, fan] = NextVolley(limit);
        return Angles(fan)[4];
    }
};

struct Fan {
    int level;
    float step;
    std::vector<std::pair<int, int>> rays;  // fire point, multiple of the step
};

class ZhzxFans : public Zhzx, public ::testing::WithParamInterface<Fan> {};

TEST_P(ZhzxFans, AFanTurnsEachFirePointsShotByItsMultipleOfTheStep) {
    const Fan& f = GetParam();
    Battle(f.level, true, f.level == 5);
    const auto [steps, fan] = NextVolley(10);
    EXPECT_EQ(steps, 5);
    // The count rules out extra shots; the angle check below then proves that each listed fire
    // point has one.
    ASSERT_EQ(fan.size(), f.rays.size());
    const std::vector<float> angles = Angles(fan);
    for (auto [point, multiple] : f.rays)
        EXPECT_NEAR(angles[std::size_t(point)], float(multiple) * f.step, 1e-4) << point;
    for (const FiredShot& s : fan) {
        const bool centre = PointOf(s) == 0;
        if (f.level < 5) {
            EXPECT_EQ(s.key, centre ? planes::ZhzxCentreKey : planes::ZhzxSideKey);
            EXPECT_EQ(s.object->GetComponents<mojianB1>().size(), 1u);
        } else {
            // At full power both the keys and the movers differ between centre and sides: mojianB3
            // on the centre shot, mojianB2 on the others.
            EXPECT_EQ(s.key, centre ? planes::ZhzxMaxCentreKey : planes::ZhzxMaxSideKey);
            EXPECT_EQ(s.object->GetComponents<mojianB3>().size(), centre ? 1u : 0u);
            EXPECT_EQ(s.object->GetComponents<mojianB2>().size(), centre ? 0u : 1u);
        }
    }
}

// At level 4 the step of 6 turns fire point 3 by -3 * 6 = -18 and fire point 8 by -24. Points 1 to
// 3 turn one way and 4 to 6 the other, but 7 and 8 swap sides.
INSTANTIATE_TEST_SUITE_P(
    Levels, ZhzxFans,
    ::testing::Values(Fan{1, 7, {{0, 0}, {1, -1}, {2, -2}, {4, 1}, {5, 2}}},
                      Fan{2, 7, {{0, 0}, {1, -1}, {2, -2}, {4, 1}, {5, 2}}},
                      Fan{3, 6.6f, {{0, 0}, {1, -1}, {2, -2}, {3, -3}, {4, 1}, {5, 2}, {6, 3}}},
                      Fan{4, 6, {{0, 0}, {1, -1}, {2, -2}, {3, -3}, {4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, -4}}},
                      // Level 5 straight away: the first swing from the default step of 5.
                      Fan{5, 7.5f, {{0, 0}, {1, -1}, {2, -2}, {3, -3}, {4, 1}, {5, 2}, {6, 3}}}));

// Full power entered after a fan of some level: the step that fan left, and the swing from it.
struct Swing {
    int from;  // 0: no fan before
    std::vector<float> first;
    // The highest and the lowest step of a cycle; the lowest is negative, not the one nearest
    // zero.
    float widest, narrowest;
    std::size_t period;  // fans
};

// Lets the test library print the parameter in words. It is found through Swing's namespace, so it
// has to stay beside the type.
std::ostream& operator<<(std::ostream& os, const Swing& s) { return os << "after level " << s.from; }

class ZhzxSwings : public Zhzx, public ::testing::WithParamInterface<Swing> {};

TEST_P(ZhzxSwings, TheFullPowerFanSwingsItsStepAndTurnsRoundBeyondTwelve) {
    const Swing& w = GetParam();
    if (w.from) {
        Battle(w.from, true);
        NextVolley(10);
        // The repeats come 0.12 s and 0.24 s after the fan, and 20 steps are 0.4 s. A repeat still
        // to come would set the step back in the middle of the swing.
        Step(20);  // its repeats
        // Called to clear the shots recorded so far, so that they do not mix with the next fan.
        Fired();
        Battle(w.from, false);
    }
    Battle(5, true, true);
    std::vector<float> steps;
    // Sixty fans cover more than two cycles of 24, enough to compare a whole cycle with the next.
    for (int i = 0; i < 60; ++i) steps.push_back(NextStep());
    for (std::size_t i = 0; i < w.first.size(); ++i) EXPECT_NEAR(steps[i], w.first[i], 1e-4) << i;
    EXPECT_NEAR(*std::max_element(steps.begin(), steps.end()), w.widest, 1e-4);
    EXPECT_NEAR(*std::min_element(steps.begin(), steps.end()), w.narrowest, 1e-4);
    // Each extreme is fired twice in a row.
    for (std::size_t i = 0; i + w.period < steps.size(); ++i) EXPECT_NEAR(steps[i + w.period], steps[i], 1e-3) << i;
    const auto top = std::find_if(steps.begin(), steps.end(), [&](float s) { return std::abs(s - w.widest) < 1e-3; });
    ASSERT_NE(top, steps.end());
    EXPECT_NEAR(*(top + 1), w.widest, 1e-3);
}

// After level 4 the step goes 6, 8.5, 11, 13.5, turns there and falls to -14: twelve values, each
// met twice, make 24 fans. After level 1 it passes through 12 without turning, as 12 is not beyond
// 12, and turns at 14.5.
INSTANTIATE_TEST_SUITE_P(Entries, ZhzxSwings,
                         ::testing::Values(Swing{0,
                                                 {7.5f, 10, 12.5f, 12.5f, 10, 7.5f, 5, 2.5f, 0, -2.5f, -5, -7.5f, -10,
                                                  -12.5f, -12.5f, -10},
                                                 12.5f,
                                                 -12.5f,
                                                 22},
                                           Swing{4, {8.5f, 11, 13.5f, 13.5f, 11}, 13.5f, -14, 24},
                                           Swing{3, {9.1f, 11.6f, 14.1f, 14.1f}, 14.1f, -13.4f, 24},
                                           Swing{1, {9.5f, 12, 14.5f, 14.5f}, 14.5f, -13, 24}));

TEST_F(Zhzx, WithANegativeStepTheSidesCrossOver) {
    Battle(4, true);
    NextVolley(10);
    Step(20);
    Fired();
    Battle(5, true, true);
    std::vector<FiredShot> widest;
    // From level 4's step of 6 the swing reaches -14 at the 15th and 16th fans, so 22 fans are
    // enough to catch it.
    for (int i = 0; i < 22; ++i) {
        auto [steps, fan] = NextVolley(10);
        if (std::abs(Angles(fan)[4] + 14) < 1e-3) widest = fan;
    }
    ASSERT_EQ(widest.size(), 7u);
    const std::vector<float> a = Angles(widest);
    // Fire point 3 has the multiple -3, and -3 * -14 = 42; with a positive step it would turn the
    // other way.
    EXPECT_NEAR(a[3], 42, 1e-3) << "fire point 3 now turns left";
    EXPECT_NEAR(a[6], -42, 1e-3);
    EXPECT_NEAR(a[0], 0, 1e-6);
}

TEST_F(Zhzx, RepeatsOfALevelFourFanStillFireAndResetTheStepWhileFullPowerSwingsIt) {
    Battle(4, true);
    NextVolley(10);
    Touch(battle::MaxPickupTag);  // 0.02 s after the fan
    ASSERT_TRUE(gm->MAX);
    struct Frame {
        int step;
        int level4, level5;
        bool operator==(const Frame&) const = default;
    };
    std::vector<Frame> frames;
    std::vector<float> steps;
    // i counts steps from the level 4 fan; the touch of the pickup was the first, so this starts
    // at 2.
    for (int i = 2; i <= 21; ++i) {
        Step();
        std::vector<FiredShot> four, five;
        for (const FiredShot& s : Fired())
            (s.key == planes::ZhzxCentreKey || s.key == planes::ZhzxSideKey ? four : five).push_back(s);
        if (four.empty() && five.empty()) continue;
        frames.push_back({i, int(four.size()), int(five.size())});
        if (!five.empty()) steps.push_back(Angles(five)[4]);
    }
    // Repeats 0.12 s and 0.24 s after the fan; full-power fans every 0.1 s from 0.1 s after the
    // pickup, each swinging on from 6, where the repeat before it left the step.
    EXPECT_EQ(frames, (std::vector<Frame>{{6, 9, 7}, {11, 0, 7}, {12, 9, 0}, {16, 0, 7}, {21, 0, 7}}));
    EXPECT_EQ(steps.size(), 4u);
    // At steps 6 and 12 a repeat puts the step back to 6, at step 6 after the full power fan has
    // used it. The fans at 6, 11 and 16 thus each swing from 6 to 8.5, and the one at 21, with no
    // repeat before it, goes on to 11.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(steps.at(i), 8.5f, 1e-4) << i;
    EXPECT_NEAR(steps.at(3), 11, 1e-4);
    EXPECT_NEAR(control().fanStep(), 11, 1e-4);
}

TEST_F(Zhzx, TheSwingKeepsItsDirectionAcrossTheEndOfFullPower) {
    Battle(5, true, true);
    for (int i = 0; i < 4; ++i) NextStep();  // 7.5, 10, 12.5, 12.5: now falling
    EXPECT_FALSE(control().fanRising());
    Battle(3, true);
    NextVolley(10);
    Step(20);
    Fired();
    EXPECT_NEAR(control().fanStep(), 6.6f, 1e-5);
    Battle(5, true, true);
    // Level 3 sets the step to 6.6 but leaves the falling direction alone, so the next fan has 6.6
    // - 2.5 = 4.1 and not 9.1.
    EXPECT_NEAR(NextStep(), 4.1f, 1e-4);
}

}  // namespace
