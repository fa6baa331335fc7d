/*
 * Drives one plane's hull through pickups, hits and the full-power timer, and reads the results
 * from the shared GameManager, the hull's own counters, the animator and the log. Battle sets the
 * shared state and spends a step on letting the plane copy it; Touch spends one more on a contact.
 * Those steps count towards the timers: at 0.02 s each, the hit flash lasts 50 steps and full
 * power 301. The hit counter of full power starts at 1, and its value when the time runs out
 * decides the level that follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaneFixture.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"
#include "game/planes/Texts.h"

using namespace game;
namespace texts = game::battle;

namespace {

struct Hull : PlaneScene {};

TEST_F(Hull, StartAddsTheHullsHealthTruncated) {
    EXPECT_EQ(gm->HP, 1000);
    EXPECT_EQ(gm->lastHP, 1000);
    engine::GameObject& second = engine::Instantiate(e().assets().GetTemplate("plane_show"), kAt, 0);
    // Set before the step in which the new plane starts, as that is when its health is added.
    // 250.9 counts as 250, so 1000 becomes 1250.
    second.GetComponent<PlaneHull>()->HP = 250.9f;
    Step();
    EXPECT_EQ(gm->HP, 1250);
    EXPECT_EQ(gm->lastHP, 1250);
}

TEST_F(Hull, ALevelUpAtFourStartsFullPowerNotPlainLevelFive) {
    Battle(4, true);
    Touch(texts::LevelUpTag);
    EXPECT_EQ(gm->LEVEL, 5);
    EXPECT_TRUE(gm->MAX);
    EXPECT_TRUE(hull->maxTimerRunning());
    // The pickup's own step takes nothing off the timer yet.
    EXPECT_FLOAT_EQ(hull->maxTimer(), hull->MaxTime);
    EXPECT_TRUE(animator().GetCurrentAnimatorStateInfo().IsName("Max"));
}

TEST_F(Hull, LevelUpAndTuchuPickupsRaiseOneLevel) {
    for (std::string_view tag : {texts::LevelUpTag, texts::TuchuPickupTag}) {
        Battle(2, true);
        Touch(tag);
        EXPECT_EQ(gm->LEVEL, 3) << tag;
        EXPECT_FALSE(gm->MAX) << tag;
    }
}

TEST_F(Hull, TwoLevelUpsBetweenTwoFramesRaiseTheLevelOnce) {
    Battle(2, true);
    engine::GameObject& a = Touching(texts::LevelUpTag, kAt);
    engine::GameObject& b = Touching(texts::LevelUpTag, kAt);
    // Both contacts fall into one step, before the plane copies the shared level again, so each
    // raises 2 to 3 and none reaches 4.
    Step();
    EXPECT_EQ(gm->LEVEL, 3);
    engine::Destroy(a);
    engine::Destroy(b);
}

TEST_F(Hull, AFullPowerPickupDuringFullPowerRestartsTheTimeWithoutAnimation) {
    Battle(3, true);
    Touch(texts::MaxPickupTag);
    ASSERT_TRUE(gm->MAX);
    Touch(texts::EnemyBulletTag, 10);  // one hit counted
    ASSERT_EQ(hull->maxHits(), 2);
    Step(100);
    const float before = animator().GetCurrentAnimatorStateInfo().normalizedTime;
    Touch(texts::MaxPickupTag);
    // The second pickup also wipes the hit counted before it, which is why the level at the end is
    // 4 and not 3.
    EXPECT_EQ(hull->maxHits(), 1);
    EXPECT_FLOAT_EQ(hull->maxTimer(), hull->MaxTime);
    // The animator was not sent back to the start of its full-power state.
    EXPECT_GT(animator().GetCurrentAnimatorStateInfo().normalizedTime, before);
    // The full six seconds from the second pickup: 301 steps of 0.02 s.
    Step(299);
    EXPECT_TRUE(gm->MAX);
    Step(2);
    EXPECT_FALSE(gm->MAX);
    EXPECT_EQ(gm->LEVEL, 4);
}

// Hits taken during full power decide the level it falls back to.
class MaxHits : public PlaneScene, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(MaxHits, FullPowerEndsAtTheLevelOfTheHitsTaken) {
    const auto [hits, level] = GetParam();
    Battle(2, true);
    Touch(texts::MaxPickupTag);
    int steps = 1;
    for (int i = 0; i < hits; ++i) {
        Touch(texts::EnemyBulletTag, 10);
        Step(54);  // past the second of flashing
        // One step of contact and 54 of waiting. A next hit within the 50 steps of flashing would
        // be blocked and not counted.
        steps += 55;
        ASSERT_EQ(gm->LEVEL, 5);
    }
    // With two hits, steps stands at 1 + 2 * 55 = 111, so 189 more make 300, the pickup's own step
    // included, and full power is still on. The two steps after that carry it past its end.
    Step(301 - steps - 1);
    EXPECT_TRUE(gm->MAX);
    Step(2);
    EXPECT_FALSE(gm->MAX);
    EXPECT_EQ(gm->LEVEL, level);
    EXPECT_EQ(hull->maxHits(), 1);
}

// The level is 5 less the counter, which is one more than the hits, and never below 1: two hits
// give 5 - 3 = 2, while four would give 0 and stay at 1.
INSTANTIATE_TEST_SUITE_P(Table, MaxHits,
                         ::testing::Values(std::pair{0, 4}, std::pair{1, 3}, std::pair{2, 2}, std::pair{3, 1},
                                           std::pair{4, 1}));

TEST_F(Hull, AHitInTheStepFullPowerStartsCountsAsAFullPowerHit) {
    Battle(3, true);
    engine::GameObject& pickup = Touching(texts::MaxPickupTag, kAt);  // meets the plane first
    engine::GameObject& bullet = Touching(texts::EnemyBulletTag, kAt, 10);
    Step();
    engine::Destroy(pickup);
    engine::Destroy(bullet);
    EXPECT_EQ(gm->LEVEL, 5);
    EXPECT_TRUE(gm->MAX);
    EXPECT_EQ(hull->maxHits(), 2);
    EXPECT_LT(gm->lastHP, gm->HP);
    Step(301);
    EXPECT_FALSE(gm->MAX);
    // This is 5 less the counter of 2, not a return to the level held before the pickup, which
    // happens to be 3 as well.
    EXPECT_EQ(gm->LEVEL, 3);
}

TEST_F(Hull, FiringOffFreezesTheFullPowerTimerAndTheCountdowns) {
    Battle(3, true);
    Touch(texts::MaxPickupTag);
    Step(2);
    gm->FIRE = false;
    Step();  // the plane copies FIRE in this frame, after its step
    const float timer = hull->maxTimer();
    const float countdown = hull->countdownOf(5);
    const int shots = hull->shots();
    // These 200 steps are 4 s, too short to end full power even with the timer running, so the
    // timer and countdown values are the real proof of the freeze.
    Step(200);
    EXPECT_FLOAT_EQ(hull->maxTimer(), timer);
    EXPECT_FLOAT_EQ(hull->countdownOf(5), countdown);
    EXPECT_EQ(hull->shots(), shots);
    EXPECT_TRUE(gm->MAX);
    gm->FIRE = true;
    Step(20);
    EXPECT_GT(hull->shots(), shots);
    EXPECT_LT(hull->maxTimer(), timer);
}

TEST_F(Hull, AHitFlashesForOneSecondAndBlocksEveryHitMeanwhile) {
    Battle(3, true);
    engine::GameObject& bullet = Touching(texts::EnemyBulletTag, kAt, 100);
    engine::GameObject& body = Touching(texts::EnemyTag, kAt, 300);
    Step();
    const float afterFirst = gm->lastHP;
    EXPECT_LT(afterFirst, gm->HP);
    EXPECT_TRUE(hull->hitFlash());
    EXPECT_EQ(gm->LEVEL, 2);
    EXPECT_TRUE(animator().GetCurrentAnimatorStateInfo().IsName("Flash"));
    Step(49);
    EXPECT_TRUE(hull->hitFlash());
    EXPECT_EQ(gm->lastHP, afterFirst);
    EXPECT_EQ(gm->LEVEL, 2);
    Step();  // one second after the hit
    EXPECT_FALSE(hull->hitFlash());
    // The objects stay in touch for the whole flash, and the blocked contacts add up to one line
    // for each of its 50 steps.
    EXPECT_EQ(LogLinesWith(planes::BlockedContactLog), 50);
    Step();
    EXPECT_LT(gm->lastHP, afterFirst);
    EXPECT_EQ(gm->LEVEL, 1);
    engine::Destroy(bullet);
    engine::Destroy(body);
}

TEST_F(Hull, AnEnemyBulletMeetingAFlashingOrShieldedPlaneIsOnlyLogged) {
    Battle(3, true);
    gm->WD = true;
    // The shield flag has to be copied into the plane before the bullet arrives.
    Step();
    Touch(texts::EnemyBulletTag, 77);
    EXPECT_EQ(gm->lastHP, gm->HP);
    EXPECT_EQ(LogLinesWith(std::string(planes::BlockedHitLog) + "77"), 1);
    EXPECT_EQ(gm->LEVEL, 3);
}

TEST_F(Hull, AnEnemyBodyHurtsOnlyWhileItStays) {
    Battle(3, true);
    Touch(texts::EnemyTag, 50);  // enters and leaves within one step
    EXPECT_EQ(gm->lastHP, gm->HP);
    engine::GameObject& body = Touching(texts::EnemyTag, kAt, 50);
    // The first step is the entering, which does no harm by itself; the second is the first one of
    // staying.
    Step(2);
    EXPECT_LT(gm->lastHP, gm->HP);
    engine::Destroy(body);
}

TEST_F(Hull, AHitAtLevelOneKeepsLevelOneAndStillHurts) {
    Battle(1, true);
    Touch(texts::EnemyBulletTag, 100);
    EXPECT_EQ(gm->LEVEL, 1);
    EXPECT_LT(gm->lastHP, gm->HP);
    EXPECT_TRUE(hull->hitFlash());
}

TEST_F(Hull, AHealPickupChangesNothingOnThePlane) {
    Battle(3, true);
    Touch(texts::HuifuPickupTag);
    Touch(texts::HudunPickupTag);
    EXPECT_EQ(gm->LEVEL, 3);
    EXPECT_FALSE(gm->MAX);
    EXPECT_FALSE(hull->maxTimerRunning());
    EXPECT_EQ(e().log().lines().size(), 0u);
}

TEST_F(Hull, FullPowerLeftAloneWhenTheLevelWasChangedFromOutside) {
    Battle(3, true);
    Touch(texts::MaxPickupTag);
    // When the timer runs out, the hull falls back only if the level is still 5. At 4 it stops the
    // timer and leaves both the level and MAX as they are.
    gm->LEVEL = 4;
    Step(301);
    EXPECT_TRUE(gm->MAX);
    EXPECT_EQ(gm->LEVEL, 4);
    EXPECT_FALSE(hull->maxTimerRunning());
}

}  // namespace
