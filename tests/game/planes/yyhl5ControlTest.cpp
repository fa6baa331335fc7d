/*
 * Checks which shots the plane_yyhl5 plane takes from its pool at each power level, at which step
 * and with which mover. The tests run the battle in steps of 0.02 s and compare each hand-out with
 * the fire point, the level's key and the countdown that the plane keeps separately for each
 * level. Copies fly on the ShotMover of their template, so speeds are read from the mover.
 * Changing the level, reusing a copy still in flight and firing a missing key are tested one by
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaneWithPool.h"
#include "game/battle/Texts.h"
#include "game/planes/ShotMover.h"
#include "game/planes/Texts.h"
#include "game/planes/yyhl5Control.h"

using namespace game;

namespace {

struct Yyhl : PlaneWithPool {
    Yyhl() : PlaneWithPool("plane_yyhl5", "yyhl5Pool") {}
    // The cast is unchecked, so it relies on the hull of plane_yyhl5 being a yyhl5Control.
    yyhl5Control& plane5() { return *static_cast<yyhl5Control*>(hull); }
    engine::Transform& FirePoint() const { return Child({0}); }
    // The mover a copy carries from its template (one, never replaced).
    static const ShotMover* MoverOf(const engine::GameObject& shot) {
        const auto movers = shot.GetComponents<ShotMover>();
        return movers.size() == 1 ? movers[0] : nullptr;
    }
};

struct Level {
    int level;
    std::string_view key;
    int periodSteps;
    // One entry for each copy of a volley, in the order they are handed out, so its size is also
    // the expected number of copies.
    std::vector<float> headings;
};

class YyhlLevels : public Yyhl, public ::testing::WithParamInterface<Level> {};

TEST_P(YyhlLevels, TheLevelsShotsLeaveTheFirePointOnItsPeriodWithTheirOwnMover) {
    const Level L = GetParam();
    Battle(L.level, true);
    std::vector<int> steps;
    for (int step = 1; steps.size() < 4; ++step) {
        const HandOuts taken = StepTaking();
        if (taken.empty()) continue;
        steps.push_back(step);
        ASSERT_EQ(taken.size(), 1u);
        const auto& shots = taken.at(std::string(L.key));
        ASSERT_EQ(shots.size(), L.headings.size());
        for (std::size_t i = 0; i < shots.size(); ++i) {
            EXPECT_NEAR(Heading(shots[i]->transform().rotation() - L.headings[i]), 0, 1e-4) << i;
            ASSERT_NE(MoverOf(*shots[i]), nullptr);
            EXPECT_EQ(MoverOf(*shots[i])->typeName(), "huolongB1");
            ExpectLeftAlongHeading(*shots[i], FirePoint().position(), MoverOf(*shots[i])->profile().speed * 0.02f);
        }
    }
    EXPECT_EQ(steps[0], 5);
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_EQ(steps[i] - steps[i - 1], L.periodSteps);
    EXPECT_EQ(plane5().currentShotKey(), L.key);
    // Counts copies and not volleys: four volleys at level 5 give 4 * 3 = 12.
    EXPECT_EQ(hull->shotsAt(L.level), int(4 * L.headings.size()));
}

INSTANTIATE_TEST_SUITE_P(Table, YyhlLevels,
                         ::testing::Values(Level{1, planes::YyhlShotKey1, 10, {0}},
                                           Level{2, planes::YyhlShotKey2, 9, {0}},
                                           Level{3, planes::YyhlShotKey3, 8, {0}},
                                           Level{4, planes::YyhlShotKey4, 7, {0}},
                                           Level{5, planes::YyhlShotKey5, 5, {6, -6, 0}}),
                         [](const auto& test) { return "Level" + std::to_string(test.param.level); });

TEST_F(Yyhl, ALevelReachedBetweenVolleysFiresItsOwnKeyAndTheOldCountdownWaits) {
    Battle(2, true);
    // Two steps after the volley took 0.04 off, so the countdown was set to 0.17, which runs out
    // on the ninth step, level 2's period.
    Taking(7);        // fired at step 5: level 2's countdown stands at 0.13
    Battle(3, true);  // still counted at level 2: 0.11
    EXPECT_FLOAT_EQ(hull->countdownOf(2), 0.11f);
    // Level 3 has its own countdown and fires five steps on, whatever is left of level 2's.
    const auto volleys = Taking(5);
    ASSERT_EQ(volleys.size(), 1u);
    EXPECT_EQ(volleys[0].first, 5);
    EXPECT_TRUE(volleys[0].second.contains(std::string(planes::YyhlShotKey3)));
    EXPECT_FLOAT_EQ(hull->countdownOf(2), 0.11f);
    Battle(2, true);  // counted at level 3
    // Level 2 resumes with its 0.11 s: six steps.
    const auto back = Taking(6);
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back[0].first, 6);
    EXPECT_TRUE(back[0].second.contains(std::string(planes::YyhlShotKey2)));
}

TEST_F(Yyhl, ACopyStillInFlightJumpsBackToTheFirePointWithTheSameMover) {
    // Switched off so that the boundary does not end the copy's flight before its turn comes round
    // again.
    e().Find("Boundary")->SetActive(false);
    Battle(1, true);
    const auto first = Taking(5);
    engine::GameObject& shot = *first[0].second.at(std::string(planes::YyhlShotKey1))[0];
    const ShotMover* mover = MoverOf(shot);
    const int size = int(pool->queues.at(std::string(planes::YyhlShotKey1)).copies.size());
    // Level 1 takes one copy every ten steps, so after size - 1 more volleys each copy has been
    // out once and the next hand-out is the first copy again.
    Taking(10 * (size - 1));
    EXPECT_TRUE(shot.activeSelf());
    EXPECT_GT(shot.transform().position().y, 5);
    // Moved so that a return to the fire point can be told from a return to the old starting
    // place.
    plane->transform().SetPosition({-1, -2, 0});
    const auto again = Taking(10);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].second.at(std::string(planes::YyhlShotKey1))[0], &shot);
    EXPECT_EQ(MoverOf(shot), mover);
    ExpectLeftAlongHeading(shot, FirePoint().position(), 10 * 0.02f);
    Step(5);
    // Five steps of 10 * 0.02 = 0.2 make 1 unit; the tolerance leaves room for one step's move.
    EXPECT_NEAR(shot.transform().position().y - FirePoint().position().y, 1, 0.2f + 1e-3);
}

TEST_F(Yyhl, AKeyThePoolLacksFiresNothingAndTheCountdownGoesOn) {
    pool->queues.erase(std::string(planes::YyhlShotKey5));
    Battle(5, true);
    // Level 5 has a period of five steps, so these ten steps hold two tries, at steps 5 and 10.
    EXPECT_TRUE(Taking(5 + 5).empty());
    EXPECT_EQ(UnknownKeyLines(planes::YyhlShotKey5), 2);  // one line a volley: it stops at the first copy
    EXPECT_EQ(hull->shots(), 0);
    // Above zero because a failed volley sets the countdown again just as a fired one does.
    EXPECT_GT(hull->countdownOf(5), 0);
}

}  // namespace
