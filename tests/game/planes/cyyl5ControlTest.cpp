/*
 * Checks how the plane fires at each level by stepping a simulated battle and looking at the shots
 * the pool hands out. Battle sets the level, whether firing is on and whether full power is on;
 * NextVolley steps until shots appear and Fired collects what came since the last look. Levels 1
 * to 4 are checked as straight rows matched to fire points, level 5 as a spray whose angles follow
 * two running counters. Some tests skip the battle and call the control's firing routines
 * directly, so those first bring the spray counter to a known value and discard the shots this
 * made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PlaneWithPool.h"
#include "game/planes/ShotMovers.h"
#include "game/planes/Texts.h"
#include "game/planes/cyyl5Control.h"

using namespace game;

namespace {

constexpr std::string_view kPoints = "Guns/Points";

struct Cyyl5 : PlaneWithPool {
    Cyyl5() : PlaneWithPool("plane_cyyl5", "cyyl5Pool") {}
    cyyl5Control& control() { return *plane->GetComponent<cyyl5Control>(); }
    // The fire point a shot stands on, or -1.
    int PointOf(const FiredShot& s) const {
        // Indexes 0 to 13 cover the widest row, that of level 4. Position alone decides, so a
        // shot's key or angle has no effect on the match.
        for (int i = 0; i < 14; ++i) {
            const engine::Vector3 p = FirePointAt(kPoints, i);
            if (std::abs(p.x - s.x()) < 1e-5f && std::abs(p.y - s.y()) < 1e-5f) return i;
        }
        return -1;
    }
    // Calls a sweep routine until the spray counter stands at `value`.
    void SprayCounterTo(int value) {
        while (control().sprayCounter() != value) control().B4();
        // Throws away the sweep shots, so the next Fired returns just those of the call under
        // test. The value has to be one the counter takes, 1 to 48, or the loop above never ends.
        Fired();
    }
};

struct Row {
    int level;
    int first, last;  // fire points of the row
    // Keys expected outside and inside points 4 to 7.
    std::string_view outer, inner;
};

class Cyyl5Rows : public Cyyl5, public ::testing::WithParamInterface<Row> {};

TEST_P(Cyyl5Rows, ARowFiresStraightFromItsPointsWithTheLevelsKeyOutsideAndTheNextInTheMiddle) {
    const Row r = GetParam();
    Battle(r.level, true);
    for (int repeat = 0; repeat < 3; ++repeat) {
        const auto [steps, shots] = NextVolley(20);
        // A step is 0.02 s. The row itself comes at step 11 and its two repeats 5 steps, or 0.1 s,
        // apart.
        EXPECT_EQ(steps, repeat == 0 ? 11 : 5);
        ASSERT_EQ(int(shots.size()), r.last - r.first + 1);
        std::vector<int> points;
        for (const FiredShot& s : shots) {
            const int p = PointOf(s);
            points.push_back(p);
            // A shot on no fire point gives -1 and counts as outer here; the comparison of the
            // sorted points below catches it.
            EXPECT_EQ(s.key, p >= 4 && p <= 7 ? r.inner : r.outer) << "fire point " << p;
            EXPECT_EQ(s.angle(), 0);
            EXPECT_EQ(s.object->GetComponents<cyyl5B1>().size(), 1u);
            EXPECT_TRUE(s.object->GetComponents<cyyl5B2>().empty());
        }
        // Shots may come in a different order than their points. With the count already asserted,
        // matching the sorted list against first to last proves one shot on each point.
        std::sort(points.begin(), points.end());
        for (int i = r.first; i <= r.last; ++i) EXPECT_EQ(points[std::size_t(i - r.first)], i);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Cyyl5Rows,
                         ::testing::Values(Row{1, 1, 10, planes::CyylShotKey1, planes::CyylShotKey2},
                                           Row{2, 1, 10, planes::CyylShotKey2, planes::CyylShotKey3},
                                           Row{3, 0, 11, planes::CyylShotKey3, planes::CyylShotKey4},
                                           Row{4, 0, 13, planes::CyylShotKey4, planes::CyylShotKey5}));

TEST_F(Cyyl5, TheRepeatsOfARowFireItEvenAfterTheLevelDropped) {
    Battle(3, true);
    EXPECT_EQ(NextVolley(20).second.size(), 12u);
    // Battle takes up a step itself, so the repeat due 5 steps after the row shows up at i = 4 and
    // the next one at i = 9.
    Battle(2, true);
    std::vector<std::pair<int, std::size_t>> got;
    for (int i = 1; i <= 12; ++i) {
        Step();
        if (auto shots = Fired(); !shots.empty()) got.push_back({i, shots.size()});
    }
    // Repeats 0.1 s and 0.2 s after the row; level 2 fires its own row 11 steps after it began.
    EXPECT_EQ(got, (std::vector<std::pair<int, std::size_t>>{{4, 12}, {9, 12}, {11, 10}}));
}

// The first full-power cycle, call by call: angles from the counters as each call finds them.
struct Spray {
    int step;  // after the cycle starts
    std::string_view key;
    // Two meanings, chosen by the key: a distance for spray shots, a fire point index for side
    // pairs.
    float offset;  // below the plane; side pairs: the fire point
    float angle;
};

TEST_F(Cyyl5, TheFirstFullPowerCycleTurnsEachShotByTheCountersAsItsCallFindsThem) {
    // Of these 26 shots 22 are spray: 10 leave 0.3 below the plane and 12 leave 0.33 below. The
    // other four are two side pairs, at steps 1 and 4.
    const std::vector<Spray> expected = {
        {0, planes::CyylSprayKey, 0.3f, 24},     {0, planes::CyylSprayKey, 0.3f, -23},
        {1, planes::CyylSprayKey, 0.33f, 24},    {1, planes::CyylSprayKey, 0.33f, -22},
        {1, planes::CyylSprayKey, 0.3f, 20},     {1, planes::CyylSprayKey, 0.3f, -19},
        {1, planes::CyylSidePairKey, 5, 0.05f},  {1, planes::CyylSidePairKey, 6, -0.05f},
        {2, planes::CyylSprayKey, 0.33f, 20},    {2, planes::CyylSprayKey, 0.33f, -18},
        {2, planes::CyylSprayKey, 0.3f, 16},     {2, planes::CyylSprayKey, 0.3f, -15},
        {3, planes::CyylSprayKey, 0.33f, 16},    {3, planes::CyylSprayKey, 0.33f, 14},
        {3, planes::CyylSprayKey, 0.33f, -12},   {3, planes::CyylSprayKey, 0.3f, 11},
        {3, planes::CyylSprayKey, 0.3f, -10},    {4, planes::CyylSprayKey, 0.33f, 10},
        {4, planes::CyylSprayKey, 0.33f, -8},    {4, planes::CyylSprayKey, 0.33f, 6},
        {4, planes::CyylSprayKey, 0.33f, -4},    {4, planes::CyylSprayKey, 0.3f, 5},
        {4, planes::CyylSprayKey, 0.3f, -4},     {4, planes::CyylSidePairKey, 5, 0.05f},
        {4, planes::CyylSidePairKey, 6, -0.05f}, {5, planes::CyylSprayKey, 0.33f, -2},
    };
    Battle(5, true, true);
    auto [start, firstShots] = NextVolley(20);
    ASSERT_EQ(start, 11);
    std::vector<FiredShot> shots = firstShots;
    // The volley that ended the wait is step 0 of the cycle.
    std::vector<int> steps(shots.size(), 0);
    for (int i = 1; i <= 5; ++i) {
        Step();
        for (const FiredShot& s : Fired()) {
            shots.push_back(s);
            steps.push_back(i);
        }
    }
    // Must stop the test on a mismatch, because the loops below index the expected list by the
    // number of shots.
    ASSERT_EQ(shots.size(), expected.size());
    // A step's shots come key by key, each key's in call order.
    std::vector<std::size_t> order(shots.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indexes rather than the table, which stays readable in call order. The sort has to be
    // stable: shots with equal step and key must keep their call order, since their angles depend
    // on it.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::pair(expected[a].step, expected[a].key) < std::pair(expected[b].step, expected[b].key);
    });
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const Spray& x = expected[order[i]];
        const FiredShot& s = shots[i];
        SCOPED_TRACE(testing::Message() << "shot " << i);
        EXPECT_EQ(steps[i], x.step);
        EXPECT_EQ(s.key, x.key);
        EXPECT_NEAR(s.angle(), x.angle, 1e-4);
        if (x.key == planes::CyylSprayKey) {
            EXPECT_NEAR(s.x(), kAt.x, 1e-5);
            EXPECT_NEAR(s.y(), kAt.y - x.offset, 1e-5);
        } else {
            EXPECT_EQ(PointOf(s), int(x.offset));
        }
        // Pool copies are used again, so a behaviour left from a row shot would show up here.
        EXPECT_EQ(s.object->GetComponents<cyyl5B2>().size(), 1u);
        EXPECT_TRUE(s.object->GetComponents<cyyl5B1>().empty());
    }
    // All 22 spray shots moved this counter, from 1 to 23. The fan counter went from 1 to 13, by
    // the 12 shots that leave at 0.33.
    EXPECT_EQ(control().sprayCounter(), 23);
    EXPECT_EQ(control().fanCounter(), 13);
}

TEST_F(Cyyl5, TheFanCounterComesBackEveryTwoCyclesTheSprayCounterEveryTwentyFour) {
    Battle(5, true, true);
    NextVolley(20);
    // The last shot of a cycle comes 5 steps after its start, so readings taken at step 9 and then
    // 10 steps apart fall between cycles.
    Step(9);  // the end of the first cycle
    std::vector<int> fans, sprays;
    for (int cycle = 1; cycle <= 24; ++cycle) {
        fans.push_back(control().fanCounter());
        sprays.push_back(control().sprayCounter());
        Step(10);
    }
    for (int cycle = 0; cycle < 24; ++cycle) {
        EXPECT_EQ(fans[std::size_t(cycle)], cycle % 2 ? 1 : 13) << cycle;
        // The counter runs from 1 to 48 and gains 22 a cycle: 23, 45, then 67 wraps to 19. It
        // repeats after 24 cycles because 24 * 22 = 528 is 11 * 48. The fan counter gains 12 and
        // wraps at 24, hence 13 and 1 in turn.
        EXPECT_EQ(sprays[std::size_t(cycle)], (1 + 22 * (cycle + 1) - 1) % 48 + 1) << cycle;
    }
    EXPECT_EQ(control().sprayCounter(), 23) << "back after 24 cycles";
}

TEST_F(Cyyl5, TheSweepCounterTurnsRoundAfterFortyEight) {
    SprayCounterTo(48);
    control().B4();
    control().B4();
    const auto shots = Fired();
    ASSERT_EQ(shots.size(), 2u);
    // The call at 48 fires at -23 and wraps the counter to 1; the call at 1 fires at 24, like the
    // first shot of a fresh cycle, and leaves 2.
    EXPECT_NEAR(shots[0].angle(), -23, 1e-4);
    EXPECT_NEAR(shots[1].angle(), 24, 1e-4);
    EXPECT_EQ(control().sprayCounter(), 2);
    EXPECT_EQ(control().fanCounter(), 1) << "sweeps leave the fan counter";
}

struct SidePairs {
    int counter;
    std::vector<std::pair<int, float>> shots;  // fire point, angle
};

class Cyyl5SidePairs : public Cyyl5, public ::testing::WithParamInterface<SidePairs> {};

TEST_P(Cyyl5SidePairs, FireWhenTheCounterIsDivisibleByFiveOrSevenAndMoveNoCounter) {
    const SidePairs& p = GetParam();
    // The routine reads the counter without moving it, so the value set here alone decides which
    // pairs fire.
    SprayCounterTo(p.counter);
    control().B6();
    const auto shots = Fired();
    ASSERT_EQ(shots.size(), p.shots.size());
    for (std::size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i].key, planes::CyylSidePairKey);
        EXPECT_EQ(PointOf(shots[i]), p.shots[i].first);
        EXPECT_NEAR(shots[i].angle(), p.shots[i].second, 1e-5);
    }
    EXPECT_EQ(control().sprayCounter(), p.counter);
}

// 35 is divisible by both and fires both pairs, the one for five first. 10 and 14 fire one pair
// each, and 1 fires none.
INSTANTIATE_TEST_SUITE_P(Counters, Cyyl5SidePairs,
                         ::testing::Values(SidePairs{35, {{5, 0.05f}, {6, -0.05f}, {4, 1.5f}, {7, -1.5f}}},
                                           SidePairs{10, {{5, 0.05f}, {6, -0.05f}}},
                                           SidePairs{14, {{4, 1.5f}, {7, -1.5f}}}, SidePairs{1, {}}));

TEST_F(Cyyl5, WithFiringOffFullPowerFiresNothingAndItsCountdownWaits) {
    Battle(5, false, true);
    Step(30);
    EXPECT_TRUE(Fired().empty());
    // Still the full countdown after 30 steps, which is why the volley takes the usual 11 steps
    // once firing is turned on.
    EXPECT_FLOAT_EQ(hull->countdownOf(5), 0.2f);
    Battle(5, true, true);
    EXPECT_EQ(NextVolley(20).first, 11);
}

}  // namespace
