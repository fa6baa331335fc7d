/*
 * Checks a boss that runs on numbered timetables, each of which queues attack calls and a StartHit
 * that chooses what comes next. The tests look at how starting one timetable clears the calls of
 * another, and at the bullets, which are pooled copies given their motion by a component added at
 * firing. Because copies are reused, a bullet must lose its former motion before it gets a new
 * one. The last two tests add motion components by hand and follow them frame by frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BossFixture.h"
#include "game/bosses/Texts.h"
#include "game/bosses/YaojingBulletFast.h"
#include "game/bosses/YaojingBulletSlow.h"
#include "game/bosses/tkyzb2.h"
#include "game/bosses/tkyzb4.h"
#include "game/bosses/tkyzb5.h"
#include "game/bosses/yaojing.h"

using namespace game;
using engine::GameObject;

namespace {

struct YaojingFight : BossTest {
    yaojing& Boss() { return Ready(Created<yaojing>(3)); }
    // Counts the kinds of motion on a bullet. Each kind adds at most 1, so a second component of
    // the same kind would not show.
    static int Behaviours(GameObject& b) {
        return (b.GetComponent<tkyzb2>() != nullptr) + (b.GetComponent<tkyzb4>() != nullptr) +
               (b.GetComponent<tkyzb5>() != nullptr) + (b.GetComponent<YaojingBulletFast>() != nullptr) +
               (b.GetComponent<YaojingBulletSlow>() != nullptr);
    }
};

TEST_F(YaojingFight, TimetableOneFiresThreeBurstsTheFourthIsCancelledByTheSelectorDueWithIt) {
    yaojing& boss = Boss();
    int from = boss.RingIndex;
    boss.StartTimetable(1);
    EXPECT_EQ(boss.DriftSpeedX, 1.6f);
    Seconds(3.78f);
    // One burst is 3 x 3 + 2 x 2 = 13 shots, and three bursts make 39.
    EXPECT_EQ(Recorded(boss, from).size(), 39u) << "three bursts of 3 x 3 and 2 x 2 fast shots";
    Seconds(0.6f);
    // The next timetable may have fired by now, so only fast shots are counted instead of the
    // whole ring.
    int fast = 0;
    for (GameObject* b : Recorded(boss, from)) fast += b->GetComponent<YaojingBulletFast>() != nullptr;
    EXPECT_EQ(fast, 39) << "the burst due with StartHit fired nothing";
}

TEST_F(YaojingFight, ANewTimetableCancelsHundredsOfPendingCallsAtOnce) {
    yaojing& boss = Boss();
    boss.StartTimetable(5);
    Seconds(2.2f);  // HIT5 has scheduled its 500 volleys
    EXPECT_TRUE(boss.IsInvoking(bosses::Attack5Method));
    // Starting timetable 3 must drop the queued volleys of timetable 5 before it queues its own
    // calls; otherwise both patterns would run together.
    boss.StartTimetable(3);
    EXPECT_FALSE(boss.IsInvoking(bosses::Attack5Method));
    EXPECT_FALSE(boss.IsInvoking(bosses::HIT5Method));
    EXPECT_TRUE(boss.IsInvoking(bosses::HIT3Method));
    EXPECT_TRUE(boss.IsInvoking(bosses::StartHitMethod));
    EXPECT_EQ(boss.DriftSpeedX, 0.6f);
}

TEST_F(YaojingFight, EveryShotCarriesOneFreshBehaviourEvenOnAReusedCopy) {
    yaojing& boss = Boss();
    // Key A serves the rising column and the slow fans: enough shots to reuse every copy.
    for (int i = 0; i < 40; ++i) {
        boss.Attack2();
        boss.Attack31();
        Step();
    }
    for (const auto& c : tkyzPool1::Instance()->queues.at(std::string(bosses::YaojingBulletKeyA)).copies) {
        // Inactive copies are waiting in the pool and may be without a current motion, so they are
        // skipped.
        if (!c->activeSelf()) continue;
        EXPECT_EQ(Behaviours(*c), 1) << c->name;
    }
    // Attack31 was the last to fire in each round, so the newest ring entry must be a slow bullet.
    // The pointer stays null if nothing was recorded.
    auto* slow = Recorded(boss, boss.RingIndex - 1).empty()
                     ? nullptr
                     : boss.BossBulletRing[std::size_t(boss.RingIndex - 1)].get();
    ASSERT_NE(slow, nullptr);
    EXPECT_NE(slow->GetComponent<YaojingBulletSlow>(), nullptr);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(YaojingFight, ItsCrossFireLeavesEachMuzzleAtItsTwoAngles) {
    yaojing& boss = Boss();
    int from = boss.RingIndex;
    boss.Attack5();
    auto shots = Recorded(boss, from);
    ASSERT_EQ(shots.size(), 12u);
    // Four groups of three, 8 degrees apart inside a group and centred on -2, 30, -30 and 2. Entry
    // i is the negative of entry 11 - i: -10 pairs with 10, and 38 with -38.
    const float angles[12] = {-10, -2, 6, 22, 30, 38, -38, -30, -22, -6, 2, 10};
    for (std::size_t i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(shots[i]->transform().rotation(), angles[i]) << i;
    EXPECT_EQ(shots[0]->transform().position().z, -6);
}

TEST_F(YaojingFight, TheRisingBulletClimbsElevenFramesThenFallsEverFaster) {
    GameObject* b = tkyzPool1::Instance()->SpawnFromPool(bosses::YaojingBulletKeyA, {0, 0, 0}, 0);
    auto& m = b->AddComponent<tkyzb2>();
    float goTop = -4;
    int rising = 0;
    // Ten subtractions of 0.1 would reach -5 on paper, but in float they stop slightly above it,
    // so an eleventh is needed. Repeating the same arithmetic here also allows the exact
    // comparison of goTop below.
    while (goTop > -5) {
        goTop -= 0.1f;
        ++rising;
    }
    EXPECT_EQ(rising, 11);
    Step(rising);
    EXPECT_EQ(m.goTop, goTop);
    EXPECT_EQ(m.fallSpeed, -4) << "still rising";
    Step();
    EXPECT_FLOAT_EQ(m.fallSpeed, -3.95f);
    float y = b->transform().position().y;
    // The speed grows by 0.05 a step, so 100 steps take it from -3.95 to about 1.05, past the
    // turning point at 0.
    Step(100);
    EXPECT_GT(m.fallSpeed, 0);
    EXPECT_LT(b->transform().position().y, y + 5) << "turned and falling";
}

TEST_F(YaojingFight, AJitterBulletThatDrawsMinusTwoNeverRises) {
    // The start draw decides: above 0.5 it falls at once.
    for (int i = 0; i < 6; ++i) {
        GameObject* b = tkyzPool1::Instance()->SpawnFromPool(bosses::YaojingBulletKeyB, {0, 3, 0}, 0);
        yaojing::ResetBulletMotion(*b);
        Step();
        // The component's start draw must be the next number taken, so the peek sits right before
        // it is added. A draw of 0.8 gives goTop -2 and a falling bullet; 0.3 gives -1.2 and one
        // that does not fall.
        bool falls = PeekRange(0, 1) > 0.5f;
        auto& m = b->AddComponent<tkyzb4>();
        float y = b->transform().position().y;
        Step();
        EXPECT_EQ(m.goTop, falls ? -2.0f : -1.2f);
        EXPECT_EQ(b->transform().position().y < y, falls) << "draw " << i;
    }
}

}  // namespace
