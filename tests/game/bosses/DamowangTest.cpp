/*
 * Checks how damowang drifts around the centre (0, 2.75) and how its attacks lay out their
 * bullets. The drift tests set the position and state directly, let PickDriftMode choose one of
 * nine modes, and step the boss to see it move or stop. The attack tests note RingIndex before an
 * attack starts and read the bullets recorded since then. The last test also covers ahlwControl.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BossFixture.h"
#include "game/bosses/Texts.h"
#include "game/bosses/ahlwB1.h"
#include "game/bosses/ahlwControl.h"
#include "game/bosses/damowang.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

struct DamowangFight : BossTest {
    // No stage places damowang: the test makes it from its template.
    damowang& Boss() { return Ready(FromTemplate<damowang>("damowang")); }
};

// Modes 1 to 3 are for a boss right of the centre, 4 to 6 on its vertical line, 7 to 9 left of it;
// within each three the order is above, level, below. Offsets of 0.4 and 0.45 change nothing, but
// 0.95 upward or an x of only 0.05 does pick a mode.
TEST_F(DamowangFight, PickDriftModeNamesTheDirectionTowardTheCentreOutsideTheInnerBand) {
    damowang& boss = Boss();
    struct Case {
        Vector3 at;
        int mode;  // -1: left as it was
    };
    const std::vector<Case> cases{
        {{1, 3.75f, 0}, 1},    {{1, 2.75f, 0}, 2},     {{1, 1.5f, 0}, 3},   {{0, 3.75f, 0}, 4}, {{0, 2.75f, 0}, 5},
        {{0, 1.5f, 0}, 6},     {{-1, 3.75f, 0}, 7},    {{-1, 2.75f, 0}, 8}, {{-1, 1.5f, 0}, 9}, {{0.05f, 3.2f, 0}, 1},
        {{0.4f, 3.2f, 0}, -1}, {{-0.4f, 2.3f, 0}, -1}, {{0.4f, 3.7f, 0}, 1}};
    for (const Case& c : cases) {
        boss.transform().SetPosition(c.at);
        boss.Moving = true;
        boss.DriftState = 0;
        boss.PickDriftMode();
        EXPECT_EQ(boss.DriftState, c.mode == -1 ? 0 : c.mode) << c.at.x << ", " << c.at.y;
    }
    boss.Moving = false;
    // This spot would give mode 3, so a remaining 1 from the last case shows that nothing was
    // picked.
    boss.transform().SetPosition({1, 1, 0});
    boss.PickDriftMode();
    EXPECT_EQ(boss.DriftState, 1) << "without Moving the mode stays";
}

TEST_F(DamowangFight, TheExactCentreMovesLeftAndUpAndAFarBossStopsAfterOneStep) {
    damowang& boss = Boss();
    gm->EnFIRE = false;
    boss.DriftSpeedX = 1;
    boss.DriftSpeedY = 1;
    boss.transform().SetPosition({0, 2.75f, 0});
    boss.Moving = true;
    boss.PickDriftMode();
    ASSERT_EQ(boss.DriftState, 5);
    // PeekRange shows the coming draw without using it up, so the test knows beforehand whether
    // this step stops the boss. That holds only while the drift's own draw is the next one.
    bool stops = PeekRange(0, 10) >= 9.9f;
    Step();
    EXPECT_FLOAT_EQ(boss.transform().position().x, -0.02f);
    EXPECT_FLOAT_EQ(boss.transform().position().y, 2.77f);
    EXPECT_EQ(boss.Moving, !stops);
    // Far outside the box: one step toward the centre, then the first rule stops it.
    boss.transform().SetPosition({2, 5, 0});
    boss.Moving = true;
    boss.PickDriftMode();
    ASSERT_EQ(boss.DriftState, 1);
    Step();
    EXPECT_FLOAT_EQ(boss.transform().position().x, 1.98f);
    EXPECT_EQ(boss.DriftState, 0);
    EXPECT_FALSE(boss.Moving);
    Step();
    EXPECT_FLOAT_EQ(boss.transform().position().x, 1.98f);
}

TEST_F(DamowangFight, NearACentreLineItStopsOnADrawOfNinePointNineOrMore) {
    damowang& boss = Boss();
    boss.DriftSpeedX = 0.1f;
    boss.DriftSpeedY = 0;
    int stops = 0, steps = 0;
    // A draw of 9.9 or more out of 10 comes up about once in 100 steps, so 3000 steps leave ample
    // room for three stops. Position, mode and flags are set anew each time because a step moves
    // the boss and a stop clears Moving.
    for (int i = 0; i < 3000 && stops < 3; ++i) {
        boss.transform().SetPosition({0.05f, 3.2f, 0});
        boss.DriftState = 2;
        boss.Moving = true;
        bool expected = PeekRange(0, 10) >= 9.9f;
        boss.Fighting = true;
        Step();
        ++steps;
        EXPECT_EQ(!boss.Moving, expected) << "step " << i;
        stops += expected;
    }
    EXPECT_EQ(stops, 3) << "about one step in a hundred, " << steps << " steps";
}

TEST_F(DamowangFight, TheSweepRunsMinusFortyToFortyAndBackAndGoesOnWhereItStopped) {
    damowang& boss = Boss();
    int from = boss.RingIndex;
    boss.HIT4CEN();
    Seconds(0.4f);
    boss.CancelInvoke();
    auto first = Recorded(boss, from);
    ASSERT_GE(first.size(), 10u);
    // One cycle has 16 shots, as -40 and 40 occur once each. The boss keeps its place in the cycle
    // between attacks: if 12 shots were fired before the cancel, the next one flies at sweep[12],
    // which is 0.
    const float sweep[16] = {-40, -30, -20, -10, 0, 10, 20, 30, 40, 30, 20, 10, 0, -10, -20, -30};
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_FLOAT_EQ(first[i]->transform().rotation(), sweep[i % 16]) << i;
    int next = boss.RingIndex;
    boss.HIT4CEN();
    Step();
    EXPECT_FLOAT_EQ(boss.BossBulletRing[std::size_t(next)]->transform().rotation(), sweep[first.size() % 16]);
}

TEST_F(DamowangFight, ItsRingFiresNineALineTwiceAndEighteenFromTheTwentyEighthVolley) {
    damowang& boss = Boss();
    boss.RestGap = 2.1f;
    int from = boss.RingIndex;
    boss.HIT3CEN();
    float base = boss.Attack3BaseAngle;
    EXPECT_GE(base, -30);
    EXPECT_LE(base, 30);
    // Volleys come every 0.08 s. Checking half an interval after the 27th, at 2.12 s, keeps
    // rounding of the step time from adding or dropping a volley; the 28th then brings 18 bullets,
    // 261 in all.
    Seconds(0.08f * 27 - 0.04f);
    EXPECT_EQ(Recorded(boss, from).size(), 27u * 9u);
    Seconds(0.08f);
    EXPECT_EQ(Recorded(boss, from).size(), 27u * 9u + 18u);
    auto shots = Recorded(boss, from);
    // The two angles may differ by a full turn, which remainder folds to 0.
    EXPECT_NEAR(std::remainder(shots[8]->transform().rotation() - shots[0]->transform().rotation(), 360.0f), 0, 1e-3f)
        << "the first and the last of a ring fly on one line";
}

TEST_F(DamowangFight, ItsSpiralKeepsSpeedFourAndRecordsOnlyTheLastPairOfAVolley) {
    damowang& boss = Boss();
    int from = boss.RingIndex;
    // The pool's first copy is taken before the attack starts, because the volley's earlier
    // bullets are not in the ring and could not be found there afterwards.
    GameObject& first = *ahlwPool::Instance()->queues.at(std::string(bosses::SpiralBulletKey)).copies[0];
    boss.StartAttack14();
    Step();
    EXPECT_EQ(Recorded(boss, from).size(), 2u);
    EXPECT_TRUE(first.activeSelf());
    Seconds(0.3f);
    EXPECT_EQ(first.GetComponent<ahlwB1>()->speed, 4);
    EXPECT_FALSE(first.GetComponent<ahlwB1>()->IsInvoking(bosses::BulletRampMethod));
}

// Both ahlw bosses may be hurt on their way down; a bar that ends there starts no second chain.
TEST_F(BossTest, DamowangAndAhlwWhoseFirstBarEndsOnTheWayDownRunOneChain) {
    for (bool ahlw : {false, true}) {
        BossFrame* boss = ahlw ? static_cast<BossFrame*>(&Created<ahlwControl>(4))
                               : static_cast<BossFrame*>(&FromTemplate<damowang>("damowang"));
        Step(25);
        ASSERT_TRUE(boss->Descending);
        EXPECT_FALSE(boss->Invulnerable);
        float y = boss->transform().position().y;
        ASSERT_LE(y, 4.8f);
        while (boss->FirstBarEndPending) boss->TakeDamage(5, 999998);
        // The flag is gathered on every step, since a StartHit that was scheduled and had already
        // run would no longer show at the end of the 7 seconds.
        bool startHitPending = false;
        for (int i = 0; i < 350; ++i) {
            Step();
            startHitPending = startHitPending || boss->IsInvoking(bosses::StartHitMethod);
        }
        EXPECT_FALSE(startHitPending) << (ahlw ? "ahlwControl" : "damowang");
        EXPECT_FALSE(boss->Descending);
        EXPECT_EQ(boss->BossBarIndex, 0);
        boss->gameObject().SetActive(false);
        boss->CancelInvoke();
    }
}

}  // namespace
