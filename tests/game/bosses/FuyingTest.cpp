/*
 * Drives one boss through simulated frames of 0.02 s and checks its arrival, the choice and timing
 * of its attacks, the motion of its bullets, the damage it takes and its end. The attack tests
 * bring the boss to its fighting state, drop its pending calls and start one attack by hand, so
 * that no other attack mixes in. Bullets are then read back from the boss's ring, between an index
 * saved before the attack and the current one. Delays are checked by looking at pending named
 * calls shortly before and shortly after the moment they are due.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "game/bosses/Texts.h"
#include "game/bosses/mqB1.h"
#include "game/enemies/Texts.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

struct FuyingFight : BossTest {
    // fuying at its place and fighting, its first attack not yet chosen.
    fuying& Fighting() {
        fuying& boss = Fuying();
        // Gives up after 400 steps, 8 s, so a boss that never starts fighting fails the check
        // below instead of hanging the run.
        for (int i = 0; i < 400 && !boss.Fighting; ++i) Step();
        EXPECT_TRUE(boss.Fighting);
        // Drops the pending HitMan as well; left in place, it would start an attack of its own
        // choice in the middle of a test.
        boss.CancelInvoke();
        return boss;
    }
    // Returns the bullets stored since the ring index was `from`, in firing order. The plain
    // pointers do not keep a bullet alive, and the list is empty when the index has not moved on.
    std::vector<GameObject*> Recorded(fuying& boss, int from) {
        std::vector<GameObject*> out;
        for (int i = from; i < boss.RingIndex; ++i) out.push_back(boss.BossBulletRing[std::size_t(i)].get());
        return out;
    }
    // The bullet must carry an mqB1, because the result of GetComponent is dereferenced unchecked.
    static mqB1& Mover(GameObject& b) { return *b.GetComponent<mqB1>(); }
    // True while a call of at least one of the five attacks is pending. A pending HitMan does not
    // count, so this is false during the rest between two attacks.
    static bool Attacking(fuying& boss) {
        for (std::string_view m :
             {bosses::FuyingAttack1Method, bosses::FuyingAttack2Method, bosses::FuyingAttack3Method,
              bosses::FuyingAttack41Method, bosses::FuyingAttack42Method})
            if (boss.IsInvoking(m)) return true;
        return false;
    }
};

TEST_F(FuyingFight, DescendsArrivesAndAttacksHitManFirstATenthOfASecondAfterStartHit) {
    fuying& boss = Fuying();
    EXPECT_TRUE(boss.Invulnerable);
    int steps = 0;
    // A step covers 3 * 0.02 = 0.06 units, and 3.5 / 0.06 is 58.3, so the 59th step is the one
    // that arrives. The limit of 200 ends the loop if the boss never does.
    while (boss.Descending && steps < 200) {
        Step();
        ++steps;
    }
    EXPECT_LE(boss.transform().position().y, 2.5f);
    EXPECT_EQ(steps, 59) << "3.5 units at 3 units/s";
    Seconds(1);
    Step();
    EXPECT_TRUE(boss.IsInvoking(bosses::StartHitMethod));
    EXPECT_FALSE(gm->FIRE);
    Seconds(3);
    EXPECT_TRUE(gm->FIRE);
    EXPECT_FALSE(boss.Invulnerable);
    EXPECT_TRUE(boss.IsInvoking(bosses::HitManMethod)) << "the first delayed call is HitMan";
    EXPECT_FALSE(Attacking(boss));
    // The call is due 0.1 s after StartHit; 0.12 s adds one frame of margin. An attack may already
    // have stored bullets by then, so either sign of a start is accepted below.
    Seconds(0.12f);
    EXPECT_TRUE(Attacking(boss) || boss.RingIndex > 0) << "HitMan has started an attack";
}

TEST_F(FuyingFight, HitManStartsOneAttackPerBandAndBothFansInTheLowestBand) {
    fuying& boss = Fighting();
    // With enemy fire off, the 400 rounds choose attacks without filling the scene with bullets.
    gm->EnFIRE = false;
    for (int i = 0; i < 400; ++i) {
        boss.CancelInvoke();
        // Peeks at the number HitMan is about to draw, so nothing that draws may come between this
        // line and the call.
        float r = PeekRange(0, 10);
        boss.HitMan();
        // The bands are open at the bottom: r = 9.5 gives attack 1, exactly 9 gives attack 2, and
        // 0.5 gives both fans. A draw of exactly 0 leaves the set empty, as no attack starts.
        std::set<std::string_view> expected;
        if (r > 9) expected = {bosses::FuyingAttack1Method};
        else if (r > 7) expected = {bosses::FuyingAttack2Method};
        else if (r > 5) expected = {bosses::FuyingAttack3Method};
        else if (r > 3) expected = {bosses::FuyingAttack41Method};
        else if (r > 1) expected = {bosses::FuyingAttack42Method};
        else if (r > 0) expected = {bosses::FuyingAttack41Method, bosses::FuyingAttack42Method};
        for (std::string_view m :
             {bosses::FuyingAttack1Method, bosses::FuyingAttack2Method, bosses::FuyingAttack3Method,
              bosses::FuyingAttack41Method, bosses::FuyingAttack42Method})
            EXPECT_EQ(boss.IsInvoking(m), expected.contains(m)) << "r " << r << " " << m;
        // In the middle and lower bands HitMan queues its own next call. After a draw above 9
        // nothing is queued yet, because the spray sets the next HitMan itself once its last shot
        // is out.
        EXPECT_EQ(boss.IsInvoking(bosses::HitManMethod), r <= 9 && r > 0) << "r " << r;
        EXPECT_EQ(boss.DriftSpeedY, 0);
    }
}

TEST_F(FuyingFight, ItsSprayFiresTwentyOneShotsInOneSecondThenRestsOneAndAHalf) {
    fuying& boss = Fighting();
    int from = boss.RingIndex;
    boss.HIT1CEN();
    EXPECT_EQ(boss.DriftSpeedX, 0.4f);
    Seconds(1.0f);
    // One more frame lets in a shot that falls due right at the one-second mark.
    Step();
    auto shots = Recorded(boss, from);
    ASSERT_EQ(shots.size(), 21u);
    std::set<float> angles;
    for (GameObject* s : shots) {
        float a = s->transform().rotation();
        EXPECT_GE(a, -30.0f);
        EXPECT_LE(a, 30.0f);
        angles.insert(a);
        EXPECT_EQ(Mover(*s).speed, 5);
        EXPECT_EQ(s->name, bosses::MqSprayKey);
    }
    // The set merges equal angles, so asking for more than 15 out of 21 leaves room for a few
    // chance repeats.
    EXPECT_GT(angles.size(), 15u) << "each shot draws its own angle";
    EXPECT_FALSE(boss.IsInvoking(bosses::FuyingAttack1Method));
    EXPECT_EQ(boss.VolleyCounter, 1);
    gm->EnFIRE = false;
    // The last shot came at about 1.0 s, so HitMan is due near 2.5 s. The clock stands at 2.48 s
    // after this wait and at 2.52 s after the next, one on each side.
    Seconds(1.46f);
    EXPECT_TRUE(boss.IsInvoking(bosses::HitManMethod));
    EXPECT_FALSE(Attacking(boss));
    Seconds(0.04f);
    EXPECT_TRUE(Attacking(boss)) << "HitMan 1.5 s after the last shot";
}

TEST_F(FuyingFight, WithEnemyFireOffItsStreamsFireNothingButKeepTheirCountAndTime) {
    fuying& boss = Fighting();
    gm->EnFIRE = false;
    Step();
    int from = boss.RingIndex;
    boss.HIT2CEN();
    // Nine volleys 0.08 s apart end at 0.64 s, so 0.7 s covers the whole attack.
    Seconds(0.7f);
    EXPECT_EQ(boss.RingIndex, from);
    EXPECT_EQ(boss.VolleyCounter, 1 + 9 % 3) << "nine volleys: 1, 2, 3 three times over";
    // 0.7 + 0.56 = 1.26 s is just before HitMan is due at 1.28 s, and the next 0.04 s carries the
    // clock past it.
    Seconds(0.56f);
    EXPECT_TRUE(boss.IsInvoking(bosses::HitManMethod));
    EXPECT_FALSE(Attacking(boss));
    Seconds(0.04f);
    EXPECT_TRUE(Attacking(boss)) << "HitMan at 1.28 s";
}

TEST_F(FuyingFight, ItsStreamsOpenSevenDegreesAVolleyAndSpeedUp) {
    fuying& boss = Fighting();
    int from = boss.RingIndex;
    boss.HIT2CEN();
    Seconds(0.2f);  // volleys at 0, 0.08 and 0.16 s
    auto shots = Recorded(boss, from);
    ASSERT_EQ(shots.size(), 6u);
    const float angles[3] = {0, -7, -14};
    const float speeds[3] = {3.5f, 3.6f, 3.7f};
    // Volley v fills entries 2v and 2v + 1 with opposite angles: the third volley is entries 4 and
    // 5, at -14 and 14 degrees.
    for (int v = 0; v < 3; ++v) {
        EXPECT_FLOAT_EQ(shots[std::size_t(2 * v)]->transform().rotation(), angles[v]);
        EXPECT_FLOAT_EQ(shots[std::size_t(2 * v + 1)]->transform().rotation(), -angles[v]);
        EXPECT_FLOAT_EQ(Mover(*shots[std::size_t(2 * v)]).speed, speeds[v]);
    }
    Vector3 m0 = boss.muzzles[0]->position(), m1 = boss.muzzles[1]->position();
    EXPECT_LT(m0.x, m1.x);
}

TEST_F(FuyingFight, ItsFanShotsHoldTheirStartSpeedThenDropAndClimbPastTheirEnd) {
    fuying& boss = Fighting();
    int from = boss.RingIndex;
    boss.HIT41CEN();
    // Stops in the very frame the first fan appears, so the speeds read below are still the
    // starting ones.
    for (int i = 0; i < 20 && boss.RingIndex == from; ++i) Step();
    auto fan = Recorded(boss, from);
    ASSERT_EQ(fan.size(), 3u);
    const float starts[3] = {3.2f, 3, 2.8f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(fan[std::size_t(i)]->transform().rotation(), 9.0f * float(i + 1));
        EXPECT_FLOAT_EQ(Mover(*fan[std::size_t(i)]).speed, starts[i]);
        EXPECT_NEAR(fan[std::size_t(i)]->transform().position().x, boss.Pos2->position().x, 0.2f);
    }
    // From the frame it was fired: 3.2 for 0.3 s, then 1.5, at once 2.2, and 0.7 more every 0.1 s.
    mqB1& m = Mover(*fan[0]);
    std::vector<std::pair<float, int>> seen;  // speed, frames at it
    // The first pass takes no step, so the firing frame itself counts as frame 0. Consecutive
    // frames at one speed are gathered into a single entry: 0.3 s at 3.2 becomes {3.2, 15}.
    for (int i = 0; i < 60; ++i) {
        if (i > 0) Step();
        if (seen.empty() || seen.back().first != m.speed) seen.push_back({m.speed, 0});
        ++seen.back().second;
    }
    const std::vector<float> expected{3.2f, 1.5f, 2.2f, 2.9f, 3.6f, 4.3f, 5.0f};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(seen[i].first, expected[i]);
    EXPECT_EQ(seen[0].second, 15);
    EXPECT_EQ(seen[1].second, 1);
    EXPECT_EQ(seen[2].second, 4) << "the first step's frame counts toward its 0.1 s";
    EXPECT_EQ(seen[3].second, 5);
    EXPECT_FALSE(m.IsInvoking(bosses::BulletRampMethod));
}

TEST_F(FuyingFight, ItsBulletsLeaveOnlyBelowTheScreenOrOnThePlayersSide) {
    // Switched off so that only the bullets' own limits can remove them.
    e().Find("Boundary")->SetActive(false);
    GameObject* side = mqPool::Instance()->SpawnFromPool(bosses::MqStreamKey, {2, 0, 0}, 90);
    GameObject* down = mqPool::Instance()->SpawnFromPool(bosses::MqStreamKey, {-1, -5.9f, 0}, 0);
    Mover(*side).speed = 5;
    Mover(*down).speed = 5;
    // 100 steps at 5 units/s are 10 units, which takes the sideways bullet from x = 2 to about 12,
    // while the other starts close above the lower edge and soon crosses it.
    Step(100);
    EXPECT_TRUE(side->activeSelf()) << "no side limit";
    EXPECT_GT(side->transform().position().x, 9);
    EXPECT_FALSE(down->activeSelf());
}

TEST_F(FuyingFight, ItsLastBarPaysCrystalsAndPickupsThenItLeavesAndTheNextStageOpens) {
    fuying& boss = Fighting();
    gm->LEVEL = 3;
    int small = ActiveCopies(fx(), battle::SmallGemKey), medium = ActiveCopies(fx(), battle::MediumGemKey),
        large = ActiveCopies(fx(), battle::LargeGemKey);
    // 280000 is one full layer, the same amount the last test divides by. It only leaves the end
    // pending; one more point of damage brings the end about.
    boss.TakeDamage(5, 280000);
    EXPECT_TRUE(boss.FinalEndPending);
    boss.TakeDamage(5, 1);
    EXPECT_FALSE(boss.FinalEndPending);
    EXPECT_EQ(ActiveCopies(fx(), battle::SmallGemKey) - small, 27);
    EXPECT_EQ(ActiveCopies(fx(), battle::MediumGemKey) - medium, 9);
    EXPECT_EQ(ActiveCopies(fx(), battle::LargeGemKey) - large, 5);
    int max = ActiveCopies(fx(), battle::MaxPickupKey), level = ActiveCopies(fx(), battle::LevelUpPickupKey),
        hudun = ActiveCopies(fx(), battle::HudunPickupKey);
    float r = boss.pickupDraw();
    // A negative draw must stop the test here, since it would otherwise pass for the lowest band.
    // As examples, 0.8 drops the max pickup alone, 0.5 the level-up and the hudun, and 0.2 the
    // hudun alone.
    ASSERT_GE(r, 0.0f);
    EXPECT_EQ(max, r > 0.7f ? 1 : 0) << r;
    EXPECT_EQ(level, r > 0.35f && r <= 0.7f ? 1 : 0) << r;
    EXPECT_EQ(hudun, r <= 0.7f ? 1 : 0) << r;
    EXPECT_FALSE(gm->BossHP->activeSelf());
    EXPECT_FALSE(boss.IsInvoking(bosses::HitManMethod));
    EXPECT_TRUE(boss.IsInvoking(bosses::HuifuMethod));
    // Together the two waits bracket the departure: the boss is still there at 2.18 s and gone at
    // 2.22 s, with the stage index moving on in the same interval.
    Seconds(2.18f);
    EXPECT_TRUE(boss.gameObject().activeSelf());
    EXPECT_EQ(director->StageIndex, 1);
    Seconds(0.04f);
    EXPECT_FALSE(boss.gameObject().activeSelf());
    EXPECT_EQ(director->StageIndex, 2);
    EXPECT_TRUE(gm->FIRE);
    EXPECT_TRUE(director->IsInvoking(enemies::EnemyCenterMethod));
    EXPECT_EQ(LogLinesWith(bosses::BossLeavesLog), 1);
}

TEST_F(FuyingFight, ANonPiercingShotCountsOnceAndAPiercingOneOnEveryStepAfterItsEntry) {
    fuying& boss = Fighting();
    const int h = 50;
    float per = gm->PlayerDamage(h, 1);
    GameObject& once = MakeShot(battle::PlaneShotTag, boss.transform().position(), h, false);
    Step(3);
    EXPECT_FLOAT_EQ(boss.DamageTaken, per);
    // Removed so that the damage counted from here on can come from the piercing shot only.
    once.SetActive(false);
    GameObject& through = MakeShot(battle::PlaneShotTag, boss.transform().position(), h, true);
    // Parented with its world position kept, the shot follows the boss and stays in contact
    // through the counted steps.
    through.transform().SetParent(&boss.transform(), true);
    Step();
    EXPECT_FLOAT_EQ(boss.DamageTaken, per) << "not on entry";
    Step(3);
    // One hit from the first shot plus three steps of the piercing one after its entry step.
    EXPECT_FLOAT_EQ(boss.DamageTaken, 4 * per);
    EXPECT_NEAR(Layer(0), (280000 - 4 * per) / 280000, 1e-6f);
}

}  // namespace
