/*
 * Plays the arsControl boss in the stage scene and checks its random attack choice, its mirrored
 * bullet stream, and the speed ramps and screen limits of its bullets. Expected choices come from
 * copies of the engine's random generator, which foretell the draws without using them up. The
 * stream test reads fired bullets back from the boss's ring, while the last two tests take bullets
 * straight from arsPool and need no boss.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BossFixture.h"
#include "game/bosses/Texts.h"
#include "game/bosses/arsControl.h"
#include "game/bosses/bossMainBB.h"

using namespace game;
using engine::GameObject;

namespace {

struct ArsFight : BossTest {
    arsControl& Boss() { return Ready(Created<arsControl>(2)); }
};

TEST_F(ArsFight, HitManDrawsTwiceAndTheBandsFollowTheFirstDraw) {
    arsControl& boss = Boss();
    gm->EnFIRE = false;
    for (int i = 0; i < 200; ++i) {
        // Clears what the previous round scheduled, so that each IsInvoking below reports this
        // HitMan call alone.
        boss.CancelInvoke();
        // Both are copies: drawing from g and h leaves the engine's generator where HitMan will
        // find it.
        engine::RandomGenerator g = e().random(), h = g;
        float r = g.Range(0.0f, 10.0f);
        g.Range(0.0f, 10.0f);
        float c = g.Range(0.0f, 10.0f);  // the companion draw, where a band makes one
        // HIT1CEN draws its base angle before the companion's draw.
        h.Range(0.0f, 10.0f), h.Range(0.0f, 10.0f), h.Range(0.0f, 15.0f);
        // The fourth draw, against the third for c, because the base angle comes in between. It
        // decides the companion only when r is above 7.
        float c1 = h.Range(0.0f, 10.0f);
        bool mirror = boss.Attack2Mirror;
        boss.HitMan();
        EXPECT_EQ(boss.RestGap, 2.5f);
        if (r > 7) {
            EXPECT_TRUE(boss.IsInvoking(bosses::Attack1Method));
            EXPECT_EQ(boss.IsInvoking(bosses::Attack6Method), c1 > 0.6f) << r << " " << c1;
        } else if (r > 4) {
            EXPECT_TRUE(boss.IsInvoking(bosses::Attack2Method));
            EXPECT_NE(boss.Attack2Mirror, mirror);
            // The engine's next draw equals the third foretold one only if HitMan took exactly
            // two.
            EXPECT_EQ(e().random().Range(0.0f, 10.0f), c) << "no companion: only the two draws were taken";
        } else if (r > 2) {
            EXPECT_TRUE(boss.IsInvoking(r > 3 ? bosses::Attack41Method : bosses::Attack42Method));
            EXPECT_TRUE(boss.IsInvoking(bosses::HitManMethod));
            EXPECT_EQ(boss.IsInvoking(bosses::Attack6Method), c > 0.75f);
        } else {
            EXPECT_TRUE(boss.IsInvoking(bosses::HIT41CENMethod));
            EXPECT_TRUE(boss.IsInvoking(bosses::HIT42CENMethod));
        }
    }
}

TEST_F(ArsFight, AStreamRunsAPassAndItsMirrorThenHitManAfterTheRestGap) {
    arsControl& boss = Boss();
    boss.RestGap = 2.5f;
    boss.Attack2BaseAngle = 1;
    // Bullets are read from this slot on, so the first one of the stream is first[0].
    int from = boss.RingIndex;
    boss.HIT2CEN();
    ASSERT_TRUE(boss.Attack2Mirror);
    Seconds(0.3f);
    auto first = Recorded(boss, from);
    // Each pair is two bullets, so 8 x 4 x 2 = 64; the indexes below need that many.
    ASSERT_EQ(first.size(), 64u) << "eight volleys of four pairs";
    // Volley 1 of the first pass turns by -5.2, its pairs start at 2 and 1.2 toward 2.8.
    EXPECT_FLOAT_EQ(first[0]->transform().rotation(), 1 - 5.2f);
    // Index 2 opens the second pair, a quarter turn on from the first: -4.2 and 85.8 degrees.
    EXPECT_FLOAT_EQ(first[2]->transform().rotation(), 1 - 5.2f + 90);
    EXPECT_FLOAT_EQ(first[1]->GetComponent<bossMainBB>()->endspeed, 2.8f);
    EXPECT_TRUE(boss.IsInvoking(bosses::HIT2CENMethod));
    EXPECT_FALSE(boss.IsInvoking(bosses::HitManMethod));
    Seconds(0.3f);
    EXPECT_FALSE(boss.Attack2Mirror);
    Seconds(0.3f);
    auto both = Recorded(boss, from);
    ASSERT_EQ(both.size(), 128u);
    // Bullet 64 opens the mirror pass, which turns the other way: 1 + 5.2 = 6.2 degrees.
    EXPECT_FLOAT_EQ(both[64]->transform().rotation(), 1 + 5.2f);
    EXPECT_FLOAT_EQ(both[65]->GetComponent<bossMainBB>()->endspeed, 3.0f);
    EXPECT_TRUE(boss.IsInvoking(bosses::HitManMethod));
    EXPECT_FALSE(boss.IsInvoking(bosses::HIT2CENMethod));
}

TEST_F(ArsFight, ItsRampsEndAtTheFirstSinglePrecisionValueAtOrPastTheEnd) {
    struct Case {
        float start, end, step, last;
        int ticks;
    };
    // Rounding decides the tick count: 1.8 to 2.2 is four steps on paper, but the float sum is
    // still short of 2.2 then, so a fifth step ends at 2.3. From 1.6 the fourth step does reach
    // 2.0.
    for (Case c : {Case{1.8f, 2.2f, 0.1f, 2.3f, 5}, Case{1.6f, 2.0f, 0.1f, 2.0f, 4}, Case{2.0f, 2.8f, 0.1f, 2.9f, 9},
                   Case{-1, 6, 0.2f, 6.2f, 36}}) {
        GameObject* b = arsPool::Instance()->SpawnFromPool(bosses::ArsBulletKeyA, {0, 0, 0}, 0);
        bossMainBB& m = *b->GetComponent<bossMainBB>();
        m.SetSpeedRamp(c.start, c.end, c.step);
        float s = c.start;
        int ticks = 0;
        while (s < c.end) {
            s += c.step;
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks) << c.start << " to " << c.end;
        EXPECT_NEAR(s, c.last, 1e-5f);
        // Allows 0.04 seconds for each expected tick and two ticks to spare, 0.28 seconds for the
        // first case.
        Seconds(0.04f * float(c.ticks + 2));
        // Compared exactly: the bullet must add up in the same single-precision steps as the loop
        // above.
        EXPECT_EQ(m.speed, s);
        EXPECT_FALSE(m.IsInvoking(bosses::BulletRampMethod));
    }
}

TEST_F(ArsFight, ItsBulletsLeaveOnlyPastTheScreenBox) {
    e().Find("Boundary")->SetActive(false);
    GameObject* edge = arsPool::Instance()->SpawnFromPool(bosses::ArsBulletKeyD, {5, -6, 0}, 0);
    GameObject* out = arsPool::Instance()->SpawnFromPool(bosses::ArsBulletKeyD, {5.01f, 0, 0}, 0);
    // Without speed the bullets stay where they were put, so 5 and 5.01 are the positions tested.
    edge->GetComponent<bossMainBB>()->speed = 0;
    out->GetComponent<bossMainBB>()->speed = 0;
    Step(2);
    EXPECT_TRUE(edge->activeSelf()) << "x 5 and y -6 are inside";
    EXPECT_FALSE(out->activeSelf());
}

}  // namespace
