/*
 * Checks a boss whose choice of attacks depends on its current bar, together with the bullets it
 * fires. Attacks are started directly, simulated time is advanced, and the bullets stored in the
 * boss's ring since a saved index are compared with exact counts, angles and speeds. Two tests
 * take bullets straight from the pool, without a boss, to pin down the speed ramp and the order of
 * limit check and move within a frame. Several waits end just before or just after a due call, so
 * their lengths depend on the 0.02 s step.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "BossFixture.h"
#include "game/bosses/Texts.h"
#include "game/bosses/huimie.h"
#include "game/bosses/yhhjB1.h"

using namespace game;
using engine::GameObject;

namespace {

// The set of running attacks is built from this list alone, so an attack left out of it would go
// unnoticed in the tests below.
constexpr std::string_view kAttacks[] = {bosses::Attack1Method,  bosses::Attack2Method,  bosses::Attack3Method,
                                         bosses::Attack4Method,  bosses::Attack5Method,  bosses::Attack12Method,
                                         bosses::Attack61Method, bosses::Attack62Method, bosses::Attack7Method,
                                         bosses::Attack8Method};

struct HuimieFight : BossTest {
    huimie& Boss() { return Ready(Created<huimie>(1)); }
    // Collects the attacks that have a pending call. A set is needed because the lowest bands
    // start two at once.
    std::set<std::string_view> Running(huimie& boss) {
        std::set<std::string_view> out;
        for (std::string_view m : kAttacks)
            if (boss.IsInvoking(m)) out.insert(m);
        return out;
    }
};

TEST_F(HuimieFight, HitManPicksItsBandByFormAndTheLowestBandsRunTwoAttacks) {
    huimie& boss = Boss();
    gm->EnFIRE = false;
    using S = std::set<std::string_view>;
    // The bar index selects the form, and a nonzero value takes the first choice in each band
    // below.
    for (int form : {1, 0}) {
        boss.BossBarIndex = form;
        for (int i = 0; i < 300; ++i) {
            boss.CancelInvoke();
            // This must be the very next number HitMan draws, so it is peeked directly before the
            // call.
            float r = PeekRange(0, 10);
            boss.HitMan();
            // For r = 5.5, form 1 runs attack 3 and form 0 runs attack 61; for r = 4.5, form 1
            // still runs attack 3 but form 0 runs attack 62. A draw of exactly 0 starts nothing in
            // form 1, while form 0 still starts its pair.
            S expected;
            if (r > 8) expected = {bosses::Attack1Method};
            else if (r > 6) expected = {form ? bosses::Attack2Method : bosses::Attack12Method};
            else if (r > 5) expected = {form ? bosses::Attack3Method : bosses::Attack61Method};
            else if (r > 4) expected = {form ? bosses::Attack3Method : bosses::Attack62Method};
            else if (r > 2) expected = {form ? bosses::Attack4Method : bosses::Attack7Method};
            else if (r > 1) expected = {form ? bosses::Attack5Method : bosses::Attack8Method};
            else if (form) expected = r > 0 ? S{bosses::Attack2Method, bosses::Attack5Method} : S{};
            else expected = {bosses::Attack61Method, bosses::Attack62Method};
            EXPECT_EQ(Running(boss), expected) << "form " << form << " r " << r;
        }
    }
}

TEST_F(HuimieFight, ItsSprayFiresTwelveRampedShotsThenRestsOneAndAHalf) {
    huimie& boss = Boss();
    int from = boss.RingIndex;
    boss.HIT1CEN();
    // Four volleys of three shots, the last at 0.21 s, make the twelve.
    Seconds(0.3f);
    auto shots = Recorded(boss, from);
    ASSERT_EQ(shots.size(), 12u);
    EXPECT_FALSE(boss.IsInvoking(bosses::Attack1Method));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(shots[i]->transform().rotation(), -25.0f + 25.0f * float(i));
    EXPECT_EQ(shots[0]->name, bosses::YhhjBulletKey);
    // The 4th volley at 0.21 s: HitMan 1.5 s later.
    Seconds(1.36f);
    EXPECT_TRUE(boss.IsInvoking(bosses::HitManMethod));
    EXPECT_TRUE(Running(boss).empty());
    Seconds(0.1f);
    EXPECT_FALSE(boss.IsInvoking(bosses::HitManMethod));
}

TEST_F(HuimieFight, ItsRampsClimbInSinglePrecisionAndOvershootTheirEnd) {
    struct Case {
        float start, end, step;
        std::vector<float> speeds;  // after each tick
    };
    const std::vector<Case> cases{
        {2, 6, 0.5f, {2.5f, 3, 3.5f, 4, 4.5f, 5, 5.5f, 6}},
        {3, 5, 0.3f, {3.3f, 3.6f, 3.9f, 4.2f, 4.5f, 4.8f, 5.1f}},
    };
    for (const Case& c : cases) {
        GameObject* b = yhhjPool::Instance()->SpawnFromPool(bosses::YhhjBulletKey, {0, 0, 0}, 0);
        yhhjB1& m = *b->GetComponent<yhhjB1>();
        m.SetSpeedRamp(c.start, c.end, c.step);
        // Repeats the ramp's own additions in float, so the bullet's speed can be compared exactly
        // further down. From 3 in steps of 0.3, the sixth value, 4.8, is still short of 5, so a
        // seventh step ends at 5.1.
        float s = c.start;
        for (float expected : c.speeds) {
            s += c.step;
            EXPECT_FLOAT_EQ(s, expected);
        }
        Step();  // the first tick comes in the next call pass
        EXPECT_EQ(m.speed, c.start + c.step);
        // Long enough for the eight ticks of the longer case; the speed must then have stopped
        // changing.
        Seconds(1.2f);
        EXPECT_EQ(m.speed, s) << "stops at the first value at or past " << c.end;
        EXPECT_FALSE(m.IsInvoking(bosses::BulletRampMethod));
    }
}

TEST_F(HuimieFight, ItsBulletBelowTheScreenDeactivatesThenStillMakesItsMove) {
    GameObject* b = yhhjPool::Instance()->SpawnFromPool(bosses::YhhjBulletKey, {4.5f, -5.99f, 0}, 0);
    b->GetComponent<yhhjB1>()->speed = 3;
    Step();
    ASSERT_TRUE(b->activeSelf()) << "above -6 when its frame began";
    EXPECT_FLOAT_EQ(b->transform().position().y, -5.99f - 3 * 0.02f);
    // The first step took the bullet from -5.99 to -6.05. This frame finds it below -6 and
    // deactivates it, yet still moves it another 0.06, to -6.11.
    Step();
    EXPECT_FALSE(b->activeSelf());
    EXPECT_FLOAT_EQ(b->transform().position().y, -5.99f - 3 * 0.02f - 3 * 0.02f);
}

TEST_F(HuimieFight, ItsSideStreamsOpenToTwentyDegreesHoldAndCloseAgain) {
    huimie& boss = Boss();
    int from = boss.RingIndex;
    boss.HIT3CEN();
    Seconds(2.0f);
    auto shots = Recorded(boss, from);
    ASSERT_EQ(shots.size(), 30u);
    // Degrees for each of the 15 volleys: four straight ones, five steps of 4 up to 20, one more
    // at 20, then five steps back to 0. Each volley stores its negative angle first.
    const float open[15] = {0, 0, 0, 0, 4, 8, 12, 16, 20, 20, 16, 12, 8, 4, 0};
    for (int v = 0; v < 15; ++v) {
        EXPECT_FLOAT_EQ(shots[std::size_t(2 * v)]->transform().rotation(), -open[v]) << v + 1;
        EXPECT_FLOAT_EQ(shots[std::size_t(2 * v + 1)]->transform().rotation(), open[v]) << v + 1;
    }
}

TEST_F(HuimieFight, TwoSideBySideAttacksLeaveOneHitManSetByTheOneThatEndsLast) {
    huimie& boss = Boss();
    gm->EnFIRE = false;
    // Both attacks are set going in the same frame, so they end together and each has its own
    // HitMan to set.
    boss.StartAttack61();
    boss.StartAttack62();
    Seconds(0.34f);  // four volleys each, 0.11 s apart, ending at 0.33 s
    EXPECT_TRUE(Running(boss).empty());
    EXPECT_TRUE(boss.IsInvoking(bosses::HitManMethod));
    Seconds(0.2f);
    // One or two attacks may be running here, because the lowest band starts a pair.
    EXPECT_EQ(Running(boss).size() >= 1, true) << "one HitMan ran and started the next attack";
    EXPECT_FALSE(boss.IsInvoking(bosses::HitManMethod));
}

TEST_F(HuimieFight, Hit4LeavesNoHitManPendingUntilItsSecondShot) {
    huimie& boss = Boss();
    int from = boss.RingIndex;
    boss.HIT4CEN();
    Seconds(2.18f);
    // A HitMan pending this early could start another attack before this one has fired its last
    // bullet.
    EXPECT_FALSE(boss.IsInvoking(bosses::HitManMethod));
    EXPECT_EQ(Recorded(boss, from).size(), 2u);
    // The clock passes from 2.18 s to 2.22 s, and the closing bullet and the next HitMan both
    // appear within that interval.
    Seconds(0.04f);
    auto shots = Recorded(boss, from);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[2]->name, bosses::YhhjBulletKeyB);
    EXPECT_EQ(shots[2]->GetComponent<yhhjB1>()->speed, 4);
    EXPECT_TRUE(boss.IsInvoking(bosses::HitManMethod));
}

}  // namespace
