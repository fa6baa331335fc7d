/*
 * Steps the plane_mydy5 plane through time and checks when it fires, from which fire points, and
 * how its shots then steer. The firing tests set a level with Battle, and ExpectVolleys gathers
 * the shots taken from the pool step by step and passes them to ExpectShots. The steering tests
 * leave the plane's firing out: Launch spawns a single labelled shot, and Step advances it. A
 * shot's mode travels as the text of its TextMesh, so both halves meet in that label. Times are
 * counted in steps of 0.02 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "PlaneWithPool.h"
#include "engine/render/TextMesh.h"
#include "game/battle/Texts.h"
#include "game/planes/Texts.h"
#include "game/planes/mydy5B1.h"
#include "game/planes/mydy5Control.h"

using namespace game;

namespace {

// Indexed by level - 1, so the order must follow the levels.
constexpr std::string_view kKeys[] = {planes::MydyShotKey1, planes::MydyShotKey2, planes::MydyShotKey3,
                                      planes::MydyShotKey4, planes::MydyShotKey5};

struct Mydy5 : PlaneWithPool {
    Mydy5() : PlaneWithPool("plane_mydy5", "mydy5Pool") {}
    // Fire points are the children of the plane's first child; the tests use 0 and 2 for the outer
    // ones and 1 for the centre.
    engine::Vector3 FirePoint(int i) const { return Child({0, i}).position(); }
    static std::string LabelOf(const engine::GameObject& shot) { return shot.GetComponent<engine::TextMesh>()->text; }
};

// One shot as a routine leaves it: fire point, heading and mode.
struct Expected {
    int point;
    float turn;
    std::string_view mode;
};

// The order of the expected shots matters, since entry i is compared with the i-th shot taken.
// Positions are compared with the fire points as they stand now, so call this in the step in which
// the shots leave, before they fly off.
void ExpectShots(const Mydy5& f, const std::vector<engine::GameObject*>& shots, std::vector<Expected> expected) {
    // Stops this helper before the loop could index past the shorter list; the calling test itself
    // runs on.
    ASSERT_EQ(shots.size(), expected.size());
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const engine::GameObject& s = *shots[i];
        const engine::Vector3 at = f.FirePoint(expected[i].point);
        EXPECT_NEAR(s.transform().position().x, at.x, 1e-5) << i;
        EXPECT_NEAR(s.transform().position().y, at.y, 1e-5) << i;
        EXPECT_NEAR(Heading(s.transform().rotation()), expected[i].turn, 1e-4) << i;
        EXPECT_EQ(Mydy5::LabelOf(s), expected[i].mode) << i;
        // Pool copies come round again, so a second behaviour left on a copy would steer the shot
        // twice.
        EXPECT_EQ(s.GetComponents<mydy5B1>().size(), 1u) << i;
    }
}

// Steps until the next hand-out (at most `limit`): the steps taken and the shots of `key`, checked
// as they leave.
struct Volley {
    // Counted from the previous volley, not from the start of the battle.
    int steps;
    std::vector<Expected> shots;
};

void ExpectVolleys(Mydy5& f, std::string_view key, const std::vector<Volley>& volleys) {
    for (std::size_t v = 0; v < volleys.size(); ++v) {
        int steps = 0;
        PlaneWithPool::HandOuts h;
        // The cap ends the loop when nothing is fired; the step count then reads 200 and fails the
        // comparison below.
        while (h.empty() && steps < 200) {
            h = f.StepTaking();
            ++steps;
        }
        ASSERT_EQ(steps, volleys[v].steps) << "volley " << v;
        // One entry means that all shots of the volley came from a single key.
        ASSERT_EQ(h.size(), 1u) << "volley " << v;
        ASSERT_TRUE(h.contains(key)) << "volley " << v;
        ExpectShots(f, h.at(std::string(key)), volleys[v].shots);
    }
}

struct Level {
    int level;
    int period;  // steps
    // Both pair times count from the centre shot, while ExpectVolleys wants gaps, hence the
    // subtractions in the test. Level 1 gives gaps of 25, 50 - 25 = 25 and 76 - 50 = 26.
    int firstPair;
    int secondPair;
};

class Mydy5Levels : public Mydy5, public ::testing::WithParamInterface<Level> {};

// A centre shot at once, the 6-degree pair and the 3-degree pair later, the next centre shot a
// period after the first; all from the level's key.
TEST_P(Mydy5Levels, ACentreShotThenTwoTurnedPairsFromTheOuterFirePoints) {
    const Level l = GetParam();
    Battle(l.level, true);
    const std::vector<Expected> centre{{1, 0, planes::StraightMode}};
    ExpectVolleys(*this, kKeys[l.level - 1],
                  {{5, centre},
                   {l.firstPair, {{2, -6, planes::StraightMode}, {0, 6, planes::StraightMode}}},
                   {l.secondPair - l.firstPair, {{2, 3, planes::StraightMode}, {0, -3, planes::StraightMode}}},
                   {l.period - l.secondPair, centre}});
    // Two centre shots and two pairs: 1 + 2 + 2 + 1 = 6.
    EXPECT_EQ(hull->shotsAt(l.level), 6);
}

INSTANTIATE_TEST_SUITE_P(Table, Mydy5Levels,
                         ::testing::Values(Level{1, 76, 25, 50}, Level{2, 61, 20, 40}, Level{3, 46, 15, 30},
                                           Level{4, 38, 13, 25}));

// A quarter second is 12.5 steps, so the hooking pair leaves on step 13 after the swing. The next
// swing follows 12 steps later, which makes the full-power period 25 steps.
TEST_F(Mydy5, FullPowerFiresASwingingPairAndAHookingPairAQuarterSecondLater) {
    Battle(5, true, true);
    const std::vector<Expected> swing{{0, 15, planes::SwingRightMode}, {2, -15, planes::SwingLeftMode}};
    ExpectVolleys(*this, planes::MydyShotKey5,
                  {{5, swing}, {13, {{0, -15, planes::HookLeftMode}, {2, 15, planes::HookRightMode}}}, {12, swing}});
}

TEST_F(Mydy5, ScheduledPairsRunWhateverHappensMeanwhileWithTheLatestVolleysKey) {
    Battle(1, true);
    // The level-1 centre shot must have left before the level changes, because that volley is what
    // schedules the two straight pairs.
    ASSERT_EQ(StepsOf(Taking(5)), std::vector<int>{5});
    // Full power from here: its first volley (5 steps on) sets the key the level-1 pairs use.
    gm->LEVEL = 5;
    gm->MAX = true;
    const std::vector<Expected> swing{{0, 15, planes::SwingRightMode}, {2, -15, planes::SwingLeftMode}};
    const std::vector<Expected> hook{{0, -15, planes::HookLeftMode}, {2, 15, planes::HookRightMode}};
    // Counted from the start of the battle, the volleys fall on steps 11, 24, 30, 36, 49 and 55.
    // The straight pairs at 30 and 55 are still 25 and 50 steps after the centre shot at step 5,
    // yet they come from the level-5 key.
    ExpectVolleys(*this, planes::MydyShotKey5,
                  {{6, swing},
                   {13, hook},
                   {6, {{2, -6, planes::StraightMode}, {0, 6, planes::StraightMode}}},
                   {6, swing},
                   {13, hook},
                   {6, {{2, 3, planes::StraightMode}, {0, -3, planes::StraightMode}}}});
}

TEST_F(Mydy5, PairsStillFireWhenFiringStopsRightAfterTheVolley) {
    Battle(1, true);
    ASSERT_EQ(StepsOf(Taking(5)), std::vector<int>{5});
    gm->FIRE = false;
    // These steps count from the centre shot. The 120 steps outlast the 76-step period, so a
    // countdown that kept running would show up as a further volley.
    EXPECT_EQ(StepsOf(Taking(120)), (std::vector<int>{25, 50}));
}

TEST_F(Mydy5, AKeyThePoolLacksFiresNothingButCountdownAndPairsGoOn) {
    pool->queues.erase(std::string(planes::MydyShotKey1));
    Battle(1, true);
    // Step 81 is where the second centre shot falls due, so the window just includes it.
    EXPECT_TRUE(Taking(5 + 76).empty());
    // The centre shot, both pairs and the next centre shot each asked once.
    EXPECT_EQ(LogLinesWith(planes::MydyShotKey1), 4);
    EXPECT_EQ(hull->shots(), 0);
}

TEST_F(Mydy5, StrippingGivesTheShotOneFreshBehaviourAndPutsItLast) {
    engine::GameObject& shot = *pool->SpawnFromPool(planes::MydyShotKey2, {0, 0, 0}, 0);
    mydy5B1& old = shot.AddComponent<mydy5B1>();
    // Marks the old behaviour, so that a reset or replaced one can be told from it by state as
    // well as by address.
    old.curlLeft = true;
    // First of two siblings.
    engine::GameObject& holder = e().CreateGameObject("holder");
    e().CreateGameObject("other", &holder.transform());
    shot.transform().SetParent(&holder.transform());
    // The shot has to start first, or ending up last would prove nothing.
    shot.transform().SetSiblingIndex(0);
    hull->StripShotBehaviours(shot);
    EXPECT_EQ(shot.transform().GetSiblingIndex(), 1);
    const auto behaviours = shot.GetComponents<mydy5B1>();
    // No step runs in between, so the old behaviour must be gone as soon as the call returns.
    ASSERT_EQ(behaviours.size(), 1u);
    EXPECT_NE(behaviours[0], &old);
    EXPECT_FALSE(behaviours[0]->curlLeft);
}

// The steering of one shot, spawned by hand with a label and a heading.
struct Steering : Mydy5 {
    mydy5B1* shot = nullptr;
    engine::GameObject* object = nullptr;
    // The label is written before the first step, so the behaviour finds its mode when it starts.
    // The shot spawns upright and is then turned by the heading. Call this before using shot,
    // object or HeadingNow, which have nothing to point at until then.
    void Launch(std::string_view mode, float heading, engine::Vector3 at = {0, -1, 0}) {
        e().Find("Boundary")->SetActive(false);  // curling shots may roam
        object = pool->SpawnFromPool(planes::MydyShotKey1, at, 0);
        object->GetComponent<engine::TextMesh>()->text = std::string(mode);
        shot = &object->AddComponent<mydy5B1>();
        object->transform().Rotate(heading);
    }
    float HeadingNow() const { return Heading(object->transform().rotation()); }
};

struct Turning {
    std::string_view mode;
    float start;
    // Headings after a number of steps.
    std::vector<std::pair<int, float>> at;
};

class SteeringModes : public Steering, public ::testing::WithParamInterface<Turning> {};

// A swing to the right from 15 needs 39 steps to reach -24, holds on step 40, then climbs 48
// degrees to 24 by step 88. From step 91 it turns back 2 degrees a step, from 26 to 24. A hook
// does the same first sweep and pause, then curls back 1.5 degrees a step: 24, 22.5 and so on to
// 18 at step 44.
TEST_P(SteeringModes, TurnOneDegreeAStepToTheTurningPointPauseAStepThenCurl) {
    const Turning t = GetParam();
    Launch(t.mode, t.start);
    Step();  // the behaviour starts and takes its first step
    int done = 1;
    for (const auto& [steps, heading] : t.at) {
        // Table entries are totals since launch and must ascend; the steps already taken are
        // subtracted, so 39 after the first step runs 38 more.
        Step(steps - done);
        done = steps;
        EXPECT_NEAR(HeadingNow(), heading, 1e-3) << t.mode << " after " << steps << " steps";
    }
}

// The swing's final curl starts two steps after the window (the curl is a call by name with no
// delay, which runs in the next frame's pass).
INSTANTIATE_TEST_SUITE_P(
    Table, SteeringModes,
    ::testing::Values(
        Turning{planes::SwingRightMode, 15, {{39, -24}, {40, -24}, {88, 24}, {89, 25}, {90, 26}, {91, 24}, {95, 16}}},
        Turning{
            planes::SwingLeftMode, -15, {{39, 24}, {40, 24}, {88, -24}, {89, -25}, {90, -26}, {91, -24}, {95, -16}}},
        Turning{planes::HookLeftMode, -15, {{39, 24}, {40, 24}, {41, 22.5f}, {44, 18}}},
        Turning{planes::HookRightMode, 15, {{39, -24}, {40, -24}, {41, -22.5f}, {44, -18}}},
        Turning{planes::SwingRightMode, 0, {{24, -24}, {25, -24}, {26, -23}}},
        Turning{planes::StraightMode, 6, {{50, 6}}}));

TEST_F(Steering, SwingFlagsFollowThePhases) {
    Launch(planes::SwingRightMode, 15);
    Step(40);
    EXPECT_TRUE(shot->swingReturning);
    EXPECT_FALSE(shot->curlRight);
    // Brings the total to 89 steps. The flags turn true on step 90, and the heading first shows
    // the curl on step 91.
    Step(49);
    EXPECT_FALSE(shot->curlRight) << "the curl comes by name, a frame later";
    Step();
    EXPECT_TRUE(shot->curlRight);
    EXPECT_TRUE(shot->curlLeft);
}

struct Speed {
    std::string_view mode;
    float unitsPerSecond;
};

class SteeringSpeeds : public Steering, public ::testing::WithParamInterface<Speed> {};

// Distances are summed step by step because a steered shot flies a curve, whose end points lie
// closer together than its length. Over 20 steps, or 0.4 s, this gives 2.4 units for straight
// shots and 2 for steered ones.
TEST_P(SteeringSpeeds, StraightShotsFlySixUnitsASecondSteeredOnesFiveEvenOnTheirPauseStep) {
    const Speed s = GetParam();
    Launch(s.mode, 0, {0, -1, 0});
    Step(30);
    // Along the heading each step; summed, the path is 30 steps long.
    float path = 0;
    engine::Vector3 last = object->transform().position();
    for (int i = 0; i < 20; ++i) {
        Step();
        const engine::Vector3 now = object->transform().position();
        path += std::hypot(now.x - last.x, now.y - last.y);
        last = now;
    }
    EXPECT_NEAR(path, s.unitsPerSecond * 0.02f * 20, 1e-3) << s.mode;
}

INSTANTIATE_TEST_SUITE_P(Table, SteeringSpeeds,
                         ::testing::Values(Speed{planes::StraightMode, 6}, Speed{planes::SwingRightMode, 5},
                                           Speed{planes::HookLeftMode, 5}));

TEST_F(Steering, AShotWhoseLabelNamesNoModeStaysWhereItWasSpawned) {
    Launch("sideways", 10, {1, -1, 0});
    Step(20);
    EXPECT_NEAR(object->transform().position().x, 1, 1e-6);
    EXPECT_NEAR(object->transform().position().y, -1, 1e-6);
    EXPECT_NEAR(HeadingNow(), 10, 1e-6);
    // Shows that the behaviour did start and read the label, so the shot stays still because of
    // the unknown mode.
    EXPECT_EQ(shot->dir, "sideways");
}

TEST_F(Steering, ShotsFlyThroughEnemiesAndEndAtTheBoundary) {
    Launch(planes::StraightMode, 0, {0, -1, 0});
    Step();
    Box(battle::EnemyTag, object->transform().position(), {1, 1});
    Step(2);
    EXPECT_TRUE(object->activeSelf());
    // Launch switched off the scene's own boundary, so this box stands in for it. It sits on the
    // shot, which moves just 0.12 units a step and so still overlaps it.
    Box(battle::BoundaryTag, object->transform().position(), {1, 1});
    Step();
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
