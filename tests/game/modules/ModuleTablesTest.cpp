#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "WeaponFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/battle/Aim.h"
#include "game/modules/CurveMissile.h"
#include "game/modules/SpiralShot.h"
#include "game/modules/Texts.h"
#include "game/modules/sdmy5B1.h"
#include "game/modules/xhddB1.h"
#include "game/modules/ygyh5B1.h"
#include "tests/game/Draws.h"

using namespace game;
using engine::Vector3;

namespace {

constexpr float kFrame = 0.02f;
// The frames after a volley in which a call by name `delay` seconds later runs: the first whose
// game time reaches it.
int FramesFor(float delay) { return int(std::ceil(delay / kFrame - 1e-3f)); }

// hxp5: the aimed shot again within the volley, by level.
struct HxpRepeats {
    int level;
    std::vector<float> after;  // each shot's time after the first
};
std::ostream& operator<<(std::ostream& os, const HxpRepeats& r) { return os << "level " << r.level; }
struct Hxp5Repeats : Weapon, ::testing::WithParamInterface<HxpRepeats> {
    Hxp5Repeats() : Weapon("hxp5", "hxp5Pool") {}
};

TEST_P(Hxp5Repeats, FireTheAimedShotAgainAtTheLevelsDelays) {
    const HxpRepeats& row = GetParam();
    Battle(row.level, true);
    Step(5);  // the first countdown of 0.1 s
    ASSERT_EQ(Taken(modules::HxpShotKey).size(), 1u);
    std::vector<int> frames;
    for (int f = 1; f <= 30; ++f) {
        Step();
        for (std::size_t n = Taken(modules::HxpShotKey).size(); n > 0; --n) frames.push_back(f);
    }
    std::vector<int> expected;
    for (float t : row.after) expected.push_back(FramesFor(t));
    EXPECT_EQ(frames, expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, Hxp5Repeats,
                         ::testing::Values(HxpRepeats{1, {}}, HxpRepeats{2, {0.2f}}, HxpRepeats{3, {0.2f, 0.4f}},
                                           HxpRepeats{4, {0.2f, 0.4f}}, HxpRepeats{5, {0.16f, 0.33f, 0.48f}}));

struct Hxp5Hit : Weapon {
    Hxp5Hit() : Weapon("hxp5", "hxp5Pool") {}
};

TEST_F(Hxp5Hit, AShotThroughTwoOverlappingEnemiesHitsTheFirstOnlyWithOneEffect) {
    // Wide and on top of each other: the shot meets both in one step, beside its aim or not.
    Enemy({0, 0, 0}, {2, 0.4f});
    Enemy({0, 0, 0}, {2, 0.4f});
    Battle(1, true);
    Step(5);
    engine::GameObject& shot = *Taken(modules::HxpShotKey).at(0);
    Battle(1, false);
    for (int i = 0; i < 40 && shot.activeSelf(); ++i) Step();
    EXPECT_FALSE(shot.activeSelf());
    EXPECT_LT(shot.transform().position().y, 0) << "it ends at the first contact";
    EXPECT_EQ(Taken(modules::HxpHitKey).size(), 1u);
}

// xhddB1 with a target: the turn rate grows by the missile's height, and a step turns toward
// the target by at most the rate's step and at most maxAngle (40).
struct XhddTurn {
    float y, rate, error;
    float grownRate, turned;
};
std::ostream& operator<<(std::ostream& os, const XhddTurn& r) {
    return os << "y " << r.y << ", rate " << r.rate << ", error " << r.error;
}
struct XhddTurns : Weapon, ::testing::WithParamInterface<XhddTurn> {
    XhddTurns() : Weapon("xhdd5", "xhdd5Pool") {}
};

TEST_P(XhddTurns, GrowTheRateByHeightAndClampTheTurn) {
    const XhddTurn& row = GetParam();
    engine::GameObject& enemy = Enemy({1.5f, 0, 0}, {0.1f, 0.1f});
    Battle(1, true);
    Step(5);
    engine::GameObject& m = *Taken(modules::XhddMissileKey).at(1);
    Battle(1, false);
    Seconds(0.32f);
    auto& b = *m.GetComponent<xhddB1>();
    ASSERT_EQ(b.target(), &enemy);
    // The missile at (1.5, y) heading up; the target 3 away, `error` degrees counter-clockwise.
    auto& rb = *m.GetComponent<engine::Rigidbody2D>();
    rb.SetPosition({1.5f, row.y});
    rb.SetRotation(0);
    const float e = row.error * engine::Mathf::Deg2Rad;
    enemy.transform().SetPosition({1.5f - 3 * std::sin(e), row.y + 3 * std::cos(e), 0});
    b.rotateSpeed = row.rate;
    Step();
    EXPECT_FLOAT_EQ(b.rotateSpeed, row.grownRate);
    EXPECT_NEAR(rb.rotation(), row.turned, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Table, XhddTurns,
    ::testing::Values(XhddTurn{2.5f, 200, 30, 214, 214 * kFrame}, XhddTurn{2, 200, 30, 207, 207 * kFrame},
                      XhddTurn{1.5f, 200, 30, 207, 207 * kFrame}, XhddTurn{1, 200, 30, 202, 202 * kFrame},
                      XhddTurn{0.5f, 200, 30, 202, 202 * kFrame}, XhddTurn{0.5f, 200, -30, 202, -202 * kFrame},
                      XhddTurn{0.5f, 200, 3, 202, 3}, XhddTurn{0.5f, 5000, 30, 5002, 30},
                      XhddTurn{0.5f, 5000, 90, 5002, 40}, XhddTurn{0.5f, 5000, -90, 5002, -40},
                      // From 2000 degrees a second a step turns 40 and no more.
                      XhddTurn{2.5f, 1986, 90, 2000, 40}, XhddTurn{2.5f, 1988, 90, 2002, 40}));

// sdmy5B1's turn for a heading error a (counter-clockwise positive); 0 means the straight step
// onto the target.
TEST(Sdmy5Turns, FollowTheErrorsBands) {
    const std::pair<float, float> rows[] = {
        {121, -10},  {120, -8},    {91, -8},  {90, -6},     {51, -6},  {50, -4},       {21, -4},  {20, -2},
        {1.01f, -2}, {1, 0},       {0.5f, 0}, {0, 0},       {-1, 0},   {-1.01f, 2},    {-20, 2},  {-20.01f, 4},
        {-50, 4},    {-50.01f, 6}, {-90, 6},  {-90.01f, 8}, {-120, 8}, {-120.01f, 10}, {-300, 10}};
    for (auto [a, turn] : rows) EXPECT_EQ(sdmy5B1::TurnFor(a), turn) << a;
}

// sdmy5B1's search: the nearest enemy right of x = -2 and above y = -4, else the first found; a
// candidate becomes the target only while active, below y = 5 and right of x = -2.
struct Search {
    const char* name;
    std::vector<Vector3> enemies;  // in the order they are found
    int target;                    // index into enemies; -1 none
};
std::ostream& operator<<(std::ostream& os, const Search& s) { return os << s.name; }
struct SdmySearch : Weapon, ::testing::WithParamInterface<Search> {
    SdmySearch() : Weapon("sdmy5", "sdmy5Pool") {}
};

TEST_P(SdmySearch, ChoosesItsTargetInTheRegion) {
    const Search& row = GetParam();
    std::vector<engine::GameObject*> enemies;
    for (Vector3 p : row.enemies) enemies.push_back(&Enemy(p, {0.1f, 0.1f}));
    Battle(1, true);
    Step(5);
    engine::GameObject& up = *Taken(modules::SdmyMissileKey).at(0);  // leaves straight up from x 0
    Step(2);
    const auto& b = *up.GetComponent<sdmy5B1>();
    EXPECT_EQ(b.target(), row.target < 0 ? nullptr : enemies[std::size_t(row.target)]);
    EXPECT_EQ(b.hasTarget(), row.target >= 0);
}

INSTANTIATE_TEST_SUITE_P(Table, SdmySearch,
                         ::testing::Values(Search{"LeftOfMinus2", {{-2.5f, 0, 0}}, -1},
                                           Search{"AtMinus2", {{-2, 0, 0}}, -1},
                                           Search{"RightOfMinus2", {{-1.9f, 0, 0}}, 0},
                                           Search{"BelowMinus4FirstAndAlone", {{0, -4.5f, 0}}, 0},
                                           Search{"BelowMinus4BesideOneInTheRegion", {{0, -4.5f, 0}, {1, 2, 0}}, 1},
                                           Search{"FirstFoundLeftOfMinus2", {{-2.5f, 0, 0}, {0, -4.5f, 0}}, -1},
                                           Search{"AboveFive", {{0, 5.5f, 0}}, -1},
                                           Search{"EqualDistancesTheFirstFound", {{1, 0, 0}, {-1, 0, 0}}, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

// yg5's shot aims once, 1 s after it appears: at the nearest enemy right of x = -2, else the
// first found, else (-4, 15); an aim point left of x = -2 leaves it flying straight up.
struct YgAim {
    const char* name;
    std::vector<Vector3> enemies;
    int aim;  // index into enemies; -1 straight up
};
std::ostream& operator<<(std::ostream& os, const YgAim& a) { return os << a.name; }
struct Yg5Aims : Weapon, ::testing::WithParamInterface<YgAim> {
    Yg5Aims() : Weapon("yg5", "ygyh5Pool") {}
};

TEST_P(Yg5Aims, TurnTowardTheirAimPointOnce) {
    const YgAim& row = GetParam();
    for (Vector3 p : row.enemies) Enemy(p, {0.1f, 0.1f});
    Battle(1, true);
    Step(41);  // the first countdown of 0.8 s
    engine::GameObject& shot = *Taken(modules::YgShotKey).at(1);
    Battle(1, false);
    Seconds(0.94f);
    ASSERT_FALSE(shot.GetComponent<ygyh5B1>()->moving());
    const Vector3 at = shot.transform().position();
    Seconds(0.06f);
    ASSERT_TRUE(shot.GetComponent<ygyh5B1>()->moving());
    const float expected = row.aim < 0 ? 0 : HeadingTo(at, row.enemies[std::size_t(row.aim)]);
    EXPECT_NEAR(Heading(shot.transform().rotation()), Heading(expected), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Table, Yg5Aims,
                         ::testing::Values(YgAim{"NoEnemy", {}, -1}, YgAim{"OnlyLeftOfMinus2", {{-2.5f, 2, 0}}, -1},
                                           YgAim{"FirstFoundAtMinus2", {{-2, 2, 0}}, 0},
                                           YgAim{"NearestRightOfMinus2", {{-2.5f, -2, 0}, {1, 2, 0}, {2, 4, 0}}, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

struct CurveFlights : Weapon {
    CurveFlights() : Weapon("ymlzp5", "ymlzp5Pool") {}
};

// The level-5 tight pair: the control point starts at 0.05 of the way to the target and swings
// out to one side only, 0.77 of the distance at t = 1; only the first key's swings to -x.
TEST_F(CurveFlights, TheTightPairsControlPointSwingsOutToOneSideOnly) {
    Battle(5, true);
    Step(20);
    std::vector<engine::GameObject*> pair;
    for (std::string_view key : {modules::YmlzpFirstKey4, modules::YmlzpSecondKey4}) {
        engine::GameObject* tight = nullptr;
        for (engine::GameObject* g : Taken(key))
            if (g->GetComponent<CurveMissileTight>()) tight = g;
        ASSERT_NE(tight, nullptr) << key;
        pair.push_back(tight);
    }
    Battle(5, false);
    const Vector3 start = At();
    for (std::size_t i = 0; i < pair.size(); ++i) {
        const CurveFlight& m = *pair[i]->GetComponent<CurveFlight>();
        EXPECT_NEAR(m.controlPoint().x, start.x, 1e-5);
        EXPECT_NEAR(m.controlPoint().y, start.y + 0.05f * 8, 1e-5);
    }
    const float sides[2] = {-1, 1};
    std::optional<float> atOne[2];
    for (int f = 0; f < 60 && pair[0]->activeSelf(); ++f) {
        Step();
        for (std::size_t i = 0; i < pair.size(); ++i) {
            const CurveFlight& m = *pair[i]->GetComponent<CurveFlight>();
            const float swing = m.controlPoint().x - start.x;
            if (m.t() > 0) {
                EXPECT_GT(swing * sides[i], 0) << "t " << m.t();
            }
            if (std::fabs(m.t() - 1) < 0.011f) atOne[i] = std::fabs(swing) / 8;
        }
    }
    for (const auto& a : atOne) {
        ASSERT_TRUE(a);
        EXPECT_NEAR(*a, 0.77f, 0.005f);
    }
}

// A target more than 22 units above or below its start: the missile turns on every step by
// (target x - its x) / -28 + bend × c1 + c2, by its bend flag (false for the first key of a
// pair, flipped once t passes 0.5) and half; at 22 or less it faces the target once.
TEST_F(CurveFlights, AFarTargetTurnsTheMissileEveryStepByItsBendAndHalf) {
    e().Find("Boundary")->SetActive(false);
    struct Turn {
        bool bendFlag, firstHalf;
        float c1, c2;
    };
    const Turn table[] = {
        {true, true, -0.3f, 0}, {true, false, -0.9f, -0.4f}, {false, true, 0.3f, 0}, {false, false, 0.9f, 0.4f}};
    const Vector3 target{1, 3, 0};
    Enemy(target, {0.1f, 0.1f});
    for (float above : {23.0f, 22.0f}) {
        SCOPED_TRACE(testing::Message() << "the target " << above << " above the start");
        module->transform().SetPosition({0, target.y - above, 0});
        Battle(2, true);
        std::vector<engine::GameObject*> first, second;
        for (int i = 0; i < 100 && first.empty(); ++i) {
            Step();
            first = Taken(modules::YmlzpFirstKey2);
            second = Taken(modules::YmlzpSecondKey2);
        }
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(second.size(), 1u);
        Battle(2, false);
        const Vector3 start = At();
        float bend = std::min((AngleOf(start, target) + 90) / 35, 1.15f);
        if (start.x < target.x) bend = -bend;
        engine::GameObject* missiles[2] = {first[0], second[0]};
        int moving = 0;
        for (int f = 0; f < 200 && missiles[0]->activeSelf(); ++f) {
            float before[2], t[2];
            for (int i = 0; i < 2; ++i) {
                before[i] = missiles[i]->transform().rotation();
                t[i] = missiles[i]->GetComponent<CurveFlight>()->t();
            }
            Step();
            if (!missiles[0]->activeSelf() || missiles[0]->GetComponent<CurveFlight>()->t() == t[0]) continue;
            ++moving;
            for (int i = 0; i < 2; ++i) {
                const CurveFlight& m = *missiles[i]->GetComponent<CurveFlight>();
                const float turned = missiles[i]->transform().rotation() - before[i];
                if (above <= 22) {
                    if (moving > 1) {
                        EXPECT_EQ(turned, 0) << "it faced the target once";
                    }
                    continue;
                }
                const bool firstHalf = !(m.t() > 0.5f);
                const bool flag = (i == 1) == firstHalf;  // false for the first key, flipped past 0.5
                const Turn* row = nullptr;
                for (const Turn& r : table)
                    if (r.bendFlag == flag && r.firstHalf == firstHalf) row = &r;
                const float x = missiles[i]->transform().position().x;
                EXPECT_NEAR(turned, (target.x - x) / -28 + bend * row->c1 + row->c2, 1e-4) << "t " << m.t();
            }
        }
        EXPECT_GT(moving, 100);
    }
}

// SpiralShot: the angular step grows by 0.01 a tick below 5 and by 0.06 below 8, the outward
// speed by 0.03 below 4 and by 0.1 below 6; a start draw above 0.5 negates the step first.
struct SpiralRow {
    const char* name;
    Draw sign;
    float first;                                     // the step after the first tick
    std::vector<std::pair<float, int>> stepReaches;  // the tick at which the step first reaches
};
std::ostream& operator<<(std::ostream& os, const SpiralRow& r) { return os << r.name; }
struct SpiralTicks : ModuleTest, ::testing::WithParamInterface<SpiralRow> {};

TEST_P(SpiralTicks, GrowTheStepAndSpeedByTheirThresholds) {
    const SpiralRow& row = GetParam();
    engine::GameObject& g = e().CreateGameObject("spiral");
    const std::uint64_t seed = SeedDrawing({row.sign});
    ASSERT_NE(seed, 0u);
    e().random().Seed(seed);
    auto& s = g.AddComponent<SpiralShot>();
    Step();  // it starts and draws; its ticks are counted here, one call each
    s.CancelInvoke();
    std::vector<std::pair<float, int>> steps, speeds;
    std::size_t nextStep = 0, nextSpeed = 0;
    const std::pair<float, int> speedReaches[] = {{4, 67}, {6, 87}};
    for (int tick = 1; tick <= 900; ++tick) {
        s.FindTar();
        if (tick == 1) {
            EXPECT_FLOAT_EQ(s.angularStep(), row.first);
        }
        if (nextStep < row.stepReaches.size() && s.angularStep() >= row.stepReaches[nextStep].first)
            steps.push_back({row.stepReaches[nextStep++].first, tick});
        if (nextSpeed < 2 && s.outwardSpeed() >= speedReaches[nextSpeed].first)
            speeds.push_back({speedReaches[nextSpeed++].first, tick});
    }
    EXPECT_EQ(steps, row.stepReaches);
    EXPECT_EQ(speeds, (std::vector<std::pair<float, int>>(std::begin(speedReaches), std::end(speedReaches))));
    EXPECT_NEAR(s.angularStep(), 8, 0.06f) << "it stays once past 8";
    EXPECT_NEAR(s.outwardSpeed(), 6, 0.1f) << "it stays once past 6";
}

// Negated, the step turns more and more slowly, stops at about 300 ticks, then turns the other
// way up to 8.
INSTANTIATE_TEST_SUITE_P(Table, SpiralTicks,
                         ::testing::Values(SpiralRow{"AsDrawn", Unit(0, 0.5f), 3.01f, {{5, 200}, {8, 250}}},
                                           SpiralRow{
                                               "Negated", Unit(0.5001f, 1), -2.99f, {{0, 301}, {5, 800}, {8, 850}}}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
