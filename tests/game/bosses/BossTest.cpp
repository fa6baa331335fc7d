/*
 * Drives a boss one fixed step at a time and checks the rules of its fight: how the bar layers
 * fill, when hits count and how they are scaled, what a bar end pays, and how the second form
 * begins. TakeDamage is the usual way in: a big enough hit ends the first bar, scheduled calls
 * then start the second form, and another such hit ends the last bar. Gem and dissolve counts are
 * compared with a count taken before the event.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "game/bosses/Texts.h"
#include "game/enemies/Texts.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

// Fifty float additions of 0.02 end just short of 1, so the layer is still filling; the
// fifty-first step brings it to exactly 1.
TEST_F(BossTest, AOneBarBossFillsLayerZeroAtItsFiftyFirstStep) {
    fuying& boss = Fuying();
    EXPECT_EQ(boss.BossBarIndex, 0);
    for (int step = 1; step <= 50; ++step) Step();
    EXPECT_TRUE(gm->BossHP->activeSelf());
    EXPECT_LT(Layer(0), 1.0f);
    EXPECT_NEAR(Layer(0), 1.0f, 1e-5f);
    EXPECT_TRUE(boss.HpBarFilling);
    Step();
    EXPECT_EQ(Layer(0), 1.0f);
    EXPECT_EQ(Layer(1), 0.0f);
    EXPECT_FALSE(boss.HpBarFilling);
    EXPECT_FALSE(gm->FIRE) << "a boss switches player fire off when it starts";
}

// The layers share the step where they meet: step 51 completes layer 0 and already puts 0.02 into
// layer 1. That layer has its fiftieth share at step 100, again just below 1, and finishes at step
// 101.
TEST_F(BossTest, ATwoBarBossFillsLayerOneFromStepFiftyOneUntilStepOneHundredAndOne) {
    TestBoss& boss = MakeTestBoss();
    Step(50);
    EXPECT_LT(Layer(0), 1.0f);
    Step();
    EXPECT_EQ(Layer(0), 1.0f);
    EXPECT_FLOAT_EQ(Layer(1), 0.02f);
    Step(49);
    EXPECT_LT(Layer(1), 1.0f);
    EXPECT_TRUE(boss.HpBarFilling);
    Step();
    EXPECT_EQ(Layer(1), 1.0f);
    EXPECT_FALSE(boss.HpBarFilling);
}

TEST_F(BossTest, ShotsCountOnlyOnceTheBossIsAtOrBelowFourPointEight) {
    TestBoss& boss = MakeTestBoss();
    GameObject& shot = MakeShot(battle::PlaneShotTag, boss.transform().position(), 100, true);
    // Parenting keeps the shot in contact all the way down, so only the height decides when damage
    // starts.
    shot.transform().SetParent(&boss.transform(), true);
    Step();  // the contact begins: piercing shots count from the next step
    while (boss.transform().position().y > 4.8f) {
        EXPECT_EQ(boss.DamageTaken, 0) << "at y " << boss.transform().position().y;
        Step();
    }
    // The shot's 100 is scaled by a factor of 9 tenths: 100 * 9 / 10 = 90.
    float per = gm->PlayerDamage(90, 1);
    EXPECT_FLOAT_EQ(boss.DamageTaken, per) << "counted in the step that brought it down to 4.8";
    EXPECT_EQ(LogLinesWith(bosses::PiercingPlaneHitLog), 1);
    Step();
    EXPECT_FLOAT_EQ(boss.DamageTaken, 2 * per);
}

// A hit becomes hit * factor / 10, cut toward zero: 15 * 9 / 10 gives 13 and -15 gives -13. The
// lowest int times 9 does not fit 32 bits, so the product needs a wider type.
TEST_F(BossTest, TheDamageFactorScalesHitsInWholeNumbersAndHugeHitsAreIgnored) {
    struct Case {
        int hit;
        int factor;
        int scaled;  // -1: ignored
    };
    const std::vector<Case> cases{{15, 9, 13},
                                  {15, 7, 10},
                                  {1, 9, 0},
                                  {-15, 9, -13},
                                  {999998, 10, 999998},
                                  {999999, 10, -1},
                                  {2147483647, 10, -1},
                                  {-2147483647 - 1, 9, -1932735283}};
    for (const Case& c : cases) {
        TestBoss& boss = MakeTestBoss();
        // The bar is far larger than the biggest accepted hit, because a bar end would reset
        // DamageTaken before it is compared.
        boss.BarHp = 2000000000;
        boss.DamageFactor = c.factor;
        boss.TakeDamage(3, c.hit);
        float expected = c.scaled == -1 ? 0 : gm->PlayerDamage(c.scaled, 3);
        EXPECT_FLOAT_EQ(boss.DamageTaken, expected) << c.hit << " x " << c.factor;
        boss.gameObject().SetActive(false);
    }
}

TEST_F(BossTest, ABarEndsOnlyWhenItsDamageExceedsItAndPaysItsCrystalsAndPickups) {
    TestBoss& boss = MakeTestBoss();
    Step();
    boss.DamageFactor = 10;
    int small = ActiveCopies(fx(), battle::SmallGemKey), medium = ActiveCopies(fx(), battle::MediumGemKey);
    boss.TakeDamage(5, 1000);
    EXPECT_TRUE(boss.FirstBarEndPending) << "a total equal to the bar does not end it";
    boss.TakeDamage(5, 1);
    EXPECT_FALSE(boss.FirstBarEndPending);
    EXPECT_TRUE(boss.Invulnerable);
    EXPECT_EQ(ActiveCopies(fx(), battle::SmallGemKey) - small, 2);
    EXPECT_EQ(ActiveCopies(fx(), battle::MediumGemKey) - medium, 1);
    // The draw is read back from the boss, so the checks follow whichever band came up: 0.5 means
    // one Max and one Hudun pickup and neither of the others.
    float r = boss.pickupDraw();
    ASSERT_GE(r, 0.0f);
    EXPECT_EQ(ActiveCopies(fx(), battle::LevelUpPickupKey), r > 0.7f ? 1 : 0) << r;
    EXPECT_EQ(ActiveCopies(fx(), battle::MaxPickupKey), r > 0.35f && r <= 0.7f ? 1 : 0) << r;
    EXPECT_EQ(ActiveCopies(fx(), battle::HudunPickupKey), r > 0.35f && r <= 0.7f ? 1 : 0) << r;
    EXPECT_EQ(ActiveCopies(fx(), battle::TuchuPickupKey), r <= 0.35f ? 1 : 0) << r;
    // The form change.
    EXPECT_EQ(boss.BossBarIndex, 0);
    EXPECT_EQ(boss.DamageFactor, 7);
    EXPECT_EQ(boss.DamageTaken, 0);
    EXPECT_FALSE(gm->FIRE);
    EXPECT_TRUE(boss.IsInvoking(bosses::ReturnMethod));
    EXPECT_TRUE(boss.IsInvoking(bosses::YanchiMethod));
    boss.TakeDamage(5, 5000);
    EXPECT_EQ(boss.DamageTaken, 0) << "invulnerable until the second form starts";
}

TEST(BossPickups, EachBarEndDrawFallsInOneBandAndItsEdgesBelongToTheLowerBand) {
    struct Case {
        bool first;
        float r;
        std::array<int, 2> kinds;
    };
    // The float directly above each edge tells > from >=: 0.7 itself belongs to the middle band,
    // its upper neighbour to the top one.
    const float above07 = std::nextafter(0.7f, 1.0f), above035 = std::nextafter(0.35f, 1.0f);
    const std::vector<Case> cases{
        {true, 1, {2, 0}},     {true, above07, {2, 0}},   {true, 0.7f, {1, 3}},   {true, above035, {1, 3}},
        {true, 0.35f, {5, 0}}, {true, 0, {5, 0}},         {false, 1, {1, 0}},     {false, above07, {1, 0}},
        {false, 0.7f, {2, 3}}, {false, above035, {2, 3}}, {false, 0.35f, {3, 0}}, {false, 0, {3, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BossFrame::BarEndPickups(c.first, c.r), c.kinds) << (c.first ? "first " : "last ") << c.r;
}

// The second form starts on a timer, not on arrival: the glide still runs 60 steps (1.2 s) after
// the bar end and is over by step 101 (2.02 s), with the boss still away from its goal.
TEST_F(BossTest, YanchiStartsTheSecondFormAndEndsTheGlideWhereverTheBossIs) {
    TestBoss& boss = MakeTestBoss();
    Step();
    boss.TakeDamage(5, 2000);
    boss.transform().SetPosition({2.5f, -3, 0});  // over 3 s of glide from (0, 2.75)
    Step(60);
    EXPECT_TRUE(boss.IsInvoking(bosses::ReturnMethod));
    int before = boss.startHits;
    Step(41);
    EXPECT_EQ(boss.startHits, before + 1);
    EXPECT_FALSE(boss.IsInvoking(bosses::ReturnMethod));
    EXPECT_FALSE(boss.Invulnerable);
    EXPECT_TRUE(gm->FIRE);
    EXPECT_TRUE(boss.Fighting);
    EXPECT_GT(engine::Vector3::Distance(boss.transform().position(), {0, 2.75f, 0}), 0.5f);
}

// Both the arrival and the second form can lead to StartHit. If both did, two attack chains would
// run at once, so the wait covers both.
TEST_F(BossTest, ABossWhoseFirstBarEndsOnItsWayDownStartsOneAttackChain) {
    TestBoss& boss = MakeTestBoss();
    Step();
    Step(25);  // below 4.8, still descending
    ASSERT_TRUE(boss.Descending);
    boss.TakeDamage(5, 2000);
    ASSERT_FALSE(boss.FirstBarEndPending);
    Seconds(8);  // the glide, the descent's end and the arrival's delays all pass
    EXPECT_FALSE(boss.Descending);
    EXPECT_EQ(boss.startHits, 1) << "only the second form's StartHit";
    EXPECT_EQ(boss.hitMans, 1);
}

// Three records leave RingIndex at 3. At level 5 the bar end dissolves slots 0 to 2 and resets the
// index; at level 4 it touches neither bullets nor index.
TEST_F(BossTest, AtPowerFiveABarEndDissolvesEveryRecordedSlotUpToTheRingIndex) {
    for (int level : {4, 5}) {
        TestBoss& boss = MakeTestBoss();
        Step();
        gm->LEVEL = level;
        Step();
        std::vector<GameObject*> fired;
        for (int i = 0; i < 3; ++i) {
            GameObject* b = mqPool::Instance()->SpawnFromPool(bosses::MqSprayKey, {0, 0, 0}, 0);
            fired.push_back(b);
            boss.RecordBullet(*b);
        }
        fired[1]->SetActive(false);  // already gone: dissolved all the same
        int dissolves = ActiveCopies(fx(), battle::DissolveEffectKey);
        boss.TakeDamage(5, 2000);
        EXPECT_EQ(ActiveCopies(fx(), battle::DissolveEffectKey) - dissolves, level == 5 ? 3 : 0) << level;
        EXPECT_EQ(fired[0]->activeSelf(), level == 4);
        EXPECT_EQ(boss.RingIndex, level == 5 ? 0 : 3);
        boss.gameObject().SetActive(false);
        Seconds(1);
    }
}

// RingIndex is the next slot to write. After 1999 records in slots 0 to 1998, b wraps to slot 0
// and c to slot 1, each replacing the oldest entry.
TEST_F(BossTest, TheRingKeepsTheLast1999BulletsAndThe2000thGoesToSlotZero) {
    TestBoss& boss = MakeTestBoss();
    Step();
    GameObject& a = e().CreateGameObject("a");
    GameObject& b = e().CreateGameObject("b");
    GameObject& c = e().CreateGameObject("c");
    for (int i = 0; i < 1999; ++i) boss.RecordBullet(a);
    boss.RecordBullet(b);
    boss.RecordBullet(c);
    EXPECT_EQ(boss.BossBulletRing[0].get(), &b);
    EXPECT_EQ(boss.BossBulletRing[1].get(), &c);
    EXPECT_EQ(boss.BossBulletRing[2].get(), &a);
    EXPECT_EQ(boss.RingIndex, 2);
}

// The layer shows what is left of the bar, so hits beyond its end push the value below 0. The
// payout depends on FinalEndPending, which is already cleared.
TEST_F(BossTest, AfterTheLastBarHitsMoveTheHiddenBarButPayNothingMore) {
    TestBoss& boss = MakeTestBoss();
    Step();
    boss.TakeDamage(5, 2000);
    Seconds(2.1f);  // the second form
    boss.TakeDamage(5, 2000);
    ASSERT_FALSE(boss.FinalEndPending);
    EXPECT_FALSE(gm->BossHP->activeSelf());
    int small = ActiveCopies(fx(), battle::SmallGemKey);
    float taken = boss.DamageTaken;
    boss.TakeDamage(5, 100);
    EXPECT_GT(boss.DamageTaken, taken);
    EXPECT_LT(Layer(0), 0.0f) << "the fraction is not clamped";
    EXPECT_EQ(ActiveCopies(fx(), battle::SmallGemKey), small);
    EXPECT_EQ(LogLinesWith(bosses::BossBeatenLog), 1);
}

}  // namespace
