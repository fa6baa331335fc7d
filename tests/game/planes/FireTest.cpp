#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaneFixture.h"
#include "game/battle/Texts.h"
#include "game/planes/Texts.h"
#include "game/planes/yunmengB1.h"

using namespace game;

namespace {

constexpr std::string_view kKeys[] = {planes::ZhanjiShotKey1, planes::ZhanjiShotKey2, planes::ZhanjiShotKey3,
                                      planes::ZhanjiShotKey4, planes::ZhanjiShotKey5};

struct Fire : PlaneScene {
    using PlaneScene::PlaneScene;
    // The steps (counted from 1) in which the plane fired, over `steps` steps.
    std::vector<int> ShotSteps(int steps) {
        std::vector<int> out;
        int before = hull->shots();
        for (int i = 1; i <= steps; ++i) {
            Step();
            if (hull->shots() != before) out.push_back(i);
            before = hull->shots();
        }
        return out;
    }
    // The copy of a key that the pool handed out last.
    engine::GameObject& LastOf(std::string_view key) {
        auto& q = zhanjiPool::Instance()->queues.at(std::string(key));
        return *q.copies[(q.front + q.copies.size() - 1) % q.copies.size()];
    }
};

// A countdown of c seconds, counted down by 0.02 until it is at or below 0, takes these steps.
class Periods : public Fire, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(Periods, OneShotPerPeriodOfTheLevelAndTheFirstAfterATenthOfASecond) {
    const auto [level, period] = GetParam();
    gm->LEVEL = level;
    gm->FIRE = true;
    Step();  // copied
    const auto steps = ShotSteps(5 + 3 * period);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0], 5);
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_EQ(steps[i] - steps[i - 1], period) << i;
    EXPECT_EQ(hull->shotsAt(level), 4);
    // Straight up from the plane, with a fresh shot behaviour, from the level's key.
    engine::GameObject& shot = LastOf(kKeys[level - 1]);
    EXPECT_TRUE(shot.activeSelf());
    EXPECT_EQ(shot.GetComponents<yunmengB1>().size(), 1u);
    EXPECT_EQ(shot.transform().rotation(), 0);
    EXPECT_NEAR(shot.transform().position().x, kAt.x, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Table, Periods,
                         ::testing::Values(std::pair{1, 11}, std::pair{2, 9}, std::pair{3, 8}, std::pair{4, 7},
                                           std::pair{5, 4}));

TEST_F(Fire, ALevelResumesItsCountdownWhereItStood) {
    Battle(3, true);
    ShotSteps(2);
    Battle(2, true);  // this step still counts at level 3: three of the five steps are done
    Battle(3, true);  // one step at level 2
    EXPECT_EQ(ShotSteps(2), std::vector<int>{2});
}

TEST_F(Fire, FullPowerStreamsAtItsPeriodAndThenTheLevelItDropsTo) {
    Battle(4, true);
    ShotSteps(3);  // level 4's countdown stands at 0.04
    Touch(battle::MaxPickupTag);
    const int before = hull->shotsAt(5);
    Step(301);
    EXPECT_FALSE(gm->MAX);
    EXPECT_EQ(gm->LEVEL, 4);
    // 0.1 s, then every 4 steps, over the 301 steps of full power.
    EXPECT_EQ(hull->shotsAt(5) - before, 1 + (301 - 5) / 4);
    const int atFour = hull->shotsAt(4);
    Step(2);
    EXPECT_EQ(hull->shotsAt(4), atFour + 1);
}

TEST_F(Fire, AShotTakenAgainStartsOverFromTheNewFirePoint) {
    e().Find("Boundary")->SetActive(false);  // shots fly on
    Battle(3, true);
    ShotSteps(5);
    auto& q = zhanjiPool::Instance()->queues.at(std::string(planes::ZhanjiShotKey3));
    engine::GameObject& first = *q.copies[0];
    // Every copy of the key once, then the first again while it still flies.
    ShotSteps(8 * int(q.copies.size()) - 1);
    plane->transform().SetPosition({1, -2, 0});
    EXPECT_TRUE(first.activeSelf());
    EXPECT_GT(first.transform().position().y, 0);
    ShotSteps(1);
    EXPECT_EQ(first.GetComponents<yunmengB1>().size(), 1u);
    EXPECT_NEAR(first.transform().position().x, 1, 1e-4);
    EXPECT_NEAR(first.transform().position().y, -2, 1e-4);
}

TEST_F(Fire, AKeyThePoolLacksFiresNothingAndTheCountdownGoesOn) {
    zhanjiPool::Instance()->queues.erase(std::string(planes::ZhanjiShotKey3));
    Battle(3, true);
    EXPECT_TRUE(ShotSteps(5 + 8).empty());
    EXPECT_EQ(LogLinesWith(planes::ZhanjiShotKey3), 2);
    EXPECT_GT(hull->countdownOf(3), 0);
}

struct Show : Fire {
    Show() : Fire("plane_show") {}
};

TEST_F(Show, NeverFiresAtAnyLevelOrInFullPower) {
    for (int level = 1; level <= 4; ++level) {
        Battle(level, true);
        Step(30);
    }
    Touch(battle::MaxPickupTag);
    Step(100);
    EXPECT_EQ(hull->shots(), 0);
    for (auto key : kKeys)
        for (auto& copy : zhanjiPool::Instance()->queues.at(std::string(key)).copies) EXPECT_FALSE(copy->activeSelf());
}

TEST_F(Show, FullPowerFromThePickupWithoutAnimationFromALevelUpWithIt) {
    Battle(3, true);
    Touch(battle::MaxPickupTag);
    EXPECT_EQ(gm->LEVEL, 5);
    EXPECT_TRUE(gm->MAX);
    EXPECT_TRUE(animator().GetCurrentAnimatorStateInfo().IsName("Idle"));
    Step(301);
    EXPECT_EQ(gm->LEVEL, 4);
    EXPECT_FALSE(gm->MAX);
    Touch(battle::LevelUpTag);
    EXPECT_TRUE(gm->MAX);
    EXPECT_TRUE(animator().GetCurrentAnimatorStateInfo().IsName("Max"));
}

TEST_F(Show, FullPowerEndsWhenTheLevelIsFiveEvenIfTheFlagWasCleared) {
    Battle(3, true);
    Touch(battle::MaxPickupTag);
    gm->MAX = false;
    Step(301);
    EXPECT_EQ(gm->LEVEL, 4);
}

}  // namespace
