/*
 * Tests the ahlw boss fight and the bullets that belong to it. AhlwFight creates the boss, ends
 * its first bar with heavy damage, and follows the interlude, the judgement marks and the fire
 * locks by stepping time and reading the boss's fields and pending Invoke calls. The remaining
 * tests spawn bullets from ahlwPool or build them by hand, without a boss. Many checks sit just
 * before and just after a scheduled moment, so a changed delay or step order shows up as a
 * failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/bosses/BossBouncingBullet.h"
#include "game/bosses/Texts.h"
#include "game/bosses/ahlwB3.h"
#include "game/bosses/ahlwB4.h"
#include "game/bosses/ahlwControl.h"
#include "game/bosses/ahlwPanDing.h"
#include "game/enemies/PatternEnemy.h"
#include "game/enemies/StageRows.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

struct AhlwFight : BossTest {
    ahlwControl& Boss() { return Ready(Created<ahlwControl>(4)); }
    // Finds the strip by position, as the boss's second child, so reordering the children in the
    // template breaks these tests.
    ahlwPanDing& Strip(ahlwControl& boss) {
        return *boss.transform().GetChild(1).gameObject().GetComponent<ahlwPanDing>();
    }
    // Counts the lit marks: each child of the strip is one mark, and it is lit when active.
    int Shown(ahlwControl& boss) {
        int n = 0;
        for (engine::Transform* m : Strip(boss).transform().children()) n += m->gameObject().activeSelf();
        return n;
    }
    // Loops until a hit clears the flag, so the boss must be able to take damage when this is
    // called; otherwise the loop would not end.
    void EndFirstBar(BossFrame& boss) {
        while (boss.FirstBarEndPending) boss.TakeDamage(5, 999998);
    }
};

TEST_F(AhlwFight, ItKeepsItsNameAndLeavesFireAndTheBarAloneWhenItStarts) {
    gm->FIRE = true;
    // Uses Created without Ready, so that the checks see the boss as it is right after creation.
    ahlwControl& boss = Created<ahlwControl>(4);
    EXPECT_EQ(boss.gameObject().name, StageRows::Get().OfOperation(enemies::CreateBossMethod[4]).name);
    EXPECT_EQ(ahlwControl::Named(), &boss);
    EXPECT_TRUE(gm->FIRE);
    EXPECT_FALSE(boss.Invulnerable);
    EXPECT_EQ(Strip(boss).position, -1);
    EXPECT_EQ(Shown(boss), 0);
}

TEST_F(AhlwFight, TheInterludeFiresTwentyFiveBarragesThenTheSecondFormStartsAtTenPointNine) {
    ahlwControl& boss = Boss();
    EndFirstBar(boss);
    // Remembers where the record stands, so that shots from before the interlude are left out of
    // the counts.
    int from = boss.RingIndex;
    std::size_t peak = 0;
    auto judgement = [&] { return ActiveIn(*ahlwPool::Instance(), bosses::JudgementBulletKey).size(); };
    // The first volley leaves between 3.08 s and 3.12 s after the bar ends, hence nothing now and
    // 40 judgement bullets after the next two steps.
    Seconds(3.08f);
    EXPECT_EQ(Recorded(boss, from).size(), 0u);
    EXPECT_FALSE(boss.IsInvoking(bosses::YanchiMethod));
    Seconds(0.04f);
    EXPECT_EQ(Recorded(boss, from).size(), 2u) << "only the last pair of a volley is recorded";
    EXPECT_EQ(judgement(), 40u);
    for (int i = 0; i < 240; ++i) {
        Step();
        peak = std::max(peak, judgement());
        EXPECT_FALSE(gm->FIRE);
        EXPECT_TRUE(boss.Invulnerable);
    }
    // 25 volleys with 2 recorded shots each.
    EXPECT_EQ(Recorded(boss, from).size(), 50u);
    EXPECT_TRUE(boss.IsInvoking(bosses::PandingEndMethod));
    EXPECT_GT(peak, 150u) << "the barrage keeps hundreds in flight";
    // More bullets in flight than the pool has copies would mean that its count no longer holds.
    EXPECT_LE(peak,
              std::size_t(ahlwPool::Instance()->queues.at(std::string(bosses::JudgementBulletKey)).copies.size()));
    Seconds(1.0f);  // 8.9 s: pandingEnd
    EXPECT_TRUE(boss.IsInvoking(bosses::YanchiMethod));
    // The steps so far add up to 10.88 s, just short of the second form; the next 0.06 s carry the
    // clock past 10.9 s.
    Seconds(1.96f);
    EXPECT_FALSE(boss.Fighting && !boss.Invulnerable);
    Seconds(0.06f);
    EXPECT_TRUE(gm->FIRE);
    EXPECT_FALSE(boss.Invulnerable);
    EXPECT_TRUE(boss.Fighting);
    EXPECT_EQ(Errors(), 0);
}

// Each mark takes 0.1 s off the rest, from 1.5 s with none down to 0.9 s with six. The loop adds a
// seventh hit to show that the count, the strip and the rest all stop at six.
TEST_F(AhlwFight, JudgementMarksShortenTheSecondRestAndTheSeventhShowsNothing) {
    ahlwControl& boss = Boss();
    boss.BossBarIndex = 0;
    gm->EnFIRE = false;
    const float rests[7] = {1.5f, 1.4f, 1.3f, 1.2f, 1.1f, 1.0f, 0.9f};
    for (int marks = 0; marks <= 7; ++marks) {
        if (marks > 0) boss.AddJudgementHit();
        EXPECT_EQ(boss.JudgementCount, std::min(marks, 6));
        EXPECT_EQ(Shown(boss), std::min(marks, 6));
        // Drops pending calls, so each round looks at what a single HitMan sets.
        boss.CancelInvoke();
        boss.HitMan();
        EXPECT_FLOAT_EQ(boss.RestGap, rests[std::min(marks, 6)]) << marks;
    }
    // Six marks: the variant threshold falls below 0, so the third group is always key B.
    for (int i = 0; i < 20; ++i) {
        boss.StartAttack11();
        EXPECT_FALSE(boss.Attack11Variant);
    }
    Strip(boss).ClearMarks();
    EXPECT_EQ(Shown(boss), 0);
    // The count is set by hand while the strip is empty. The next hit raises the count to 3 but
    // lights the first mark, which shows that the strip keeps its own position.
    boss.JudgementCount = 2;
    boss.AddJudgementHit();
    EXPECT_EQ(boss.JudgementCount, 3);
    EXPECT_TRUE(Strip(boss).transform().GetChild(0).gameObject().activeSelf()) << "the strip starts over";
}

TEST_F(AhlwFight, FireLocksAddUpAndFireComesBackOnceWhenTheyRunOut) {
    ahlwControl& boss = Boss();
    boss.AddFireLock(0.7f);
    boss.AddFireLock(0.1f);
    // Repeats the countdown in float arithmetic instead of using 0.8 / 0.02 = 40, because rounding
    // can leave a tiny remainder that costs one more tick.
    float left = 0.8f;
    int ticks = 0;
    while (left > 0) {
        left -= 0.02f;
        ++ticks;
    }
    Step();
    EXPECT_FALSE(gm->FIRE);
    // Together with the single step above this makes exactly ticks steps, with fire still locked;
    // the step after them releases it.
    Step(ticks - 1);
    EXPECT_FALSE(gm->FIRE);
    EXPECT_TRUE(boss.IsInvoking(bosses::FireConMethod));
    Step();
    EXPECT_TRUE(gm->FIRE);
    EXPECT_FALSE(boss.IsInvoking(bosses::FireConMethod)) << "no tick forcing fire on afterwards";
    gm->FIRE = false;  // another part turns it off: the boss leaves it so
    Step(10);
    EXPECT_FALSE(gm->FIRE);
}

TEST_F(AhlwFight, ALateFireLockHitBetweenTheBarsOrAfterTheLastChangesNothing) {
    ahlwControl& boss = Boss();
    boss.AddFireLock(4);
    EndFirstBar(boss);
    EXPECT_FALSE(boss.IsInvoking(bosses::FireConMethod)) << "die cancels the tick";
    // The rest of the lock survives the end of the bar, so an unchanged value shows that the late
    // hit was ignored.
    float rest = boss.FireLockTime;
    boss.AddFireLock(4);  // an ahlwB3 still in flight during the interlude
    EXPECT_EQ(boss.FireLockTime, rest);
    EXPECT_FALSE(boss.IsInvoking(bosses::FireConMethod));
    // Outlasts the 10.9 s interlude, so the boss can be hit again and its last bar emptied.
    Seconds(11);
    ASSERT_FALSE(boss.Invulnerable);
    while (boss.FinalEndPending) boss.TakeDamage(5, 999998);
    gm->FIRE = false;
    boss.AddFireLock(4);
    EXPECT_FALSE(boss.IsInvoking(bosses::FireConMethod));
    Seconds(3);
    EXPECT_FALSE(boss.gameObject().activeSelf());
    gm->FIRE = false;
    Seconds(1);
    EXPECT_FALSE(gm->FIRE) << "nothing of the boss forces fire on once it has left";
}

TEST_F(AhlwFight, AFireLockBulletAimsAndFallsByWhereThePlayerIs) {
    Boss();
    GameObject* player = e().FindWithTag(battle::PlayerTag);
    ASSERT_NE(player, nullptr);
    struct Case {
        float playerY, lock, fall, aimAt, fallAt;
    };
    // A player at height 2 gets the long lock of 4 s from a fast bullet that aims at once and
    // falls after 0.2 s. At height 0.5 the lock is 0.7 s, and the bullet aims after 2.5 s and
    // falls after 3 s.
    for (Case c : {Case{2, 4, 12, 0, 0.2f}, Case{0.5f, 0.7f, 6, 2.5f, 3}}) {
        player->transform().SetPosition({0, c.playerY, 0});
        GameObject* b = ahlwPool::Instance()->SpawnFromPool(bosses::FireLockBulletKey, {1, 4, 0}, 0);
        // Swaps any component the pooled copy already has for a new one, so that its start falls
        // in the next step, at a known time.
        if (auto* old = b->GetComponent<ahlwB3>()) engine::Destroy(*old);
        ahlwB3& m = b->AddComponent<ahlwB3>();
        Step();  // it starts
        EXPECT_EQ(m.LockSeconds, c.lock);
        EXPECT_EQ(m.FallSpeed, c.fall);
        Step();  // a delay of 0 runs in the next frame's calls
        EXPECT_EQ(b->transform().rotation() != 0, c.aimAt == 0) << "aimed at once only for a high player";
        // Two steps have already run, so this stops 0.02 s short of the fall; the 0.06 s below go
        // past it.
        Seconds(c.fallAt - 0.06f);  // its Start ran at the time before the first step
        EXPECT_FALSE(m.Falling);
        Seconds(0.06f);
        EXPECT_TRUE(m.Falling);
        EXPECT_NE(b->transform().rotation(), 0);
        b->SetActive(false);
    }
}

TEST_F(BossTest, AJudgementBulletWithNoBossNamedGoesAndChangesNothing) {
    GameObject* player = e().FindWithTag(battle::PlayerTag);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(ahlwControl::Named(), nullptr);
    Vector3 at = player->transform().position();
    GameObject* b = ahlwPool::Instance()->SpawnFromPool(bosses::JudgementBulletKey, at + Vector3{0, 0.5f, 0}, 0);
    // Gives the bullet at most 30 steps, 0.6 s, to reach the player half a unit below, and stops
    // early once it has gone.
    for (int i = 0; i < 30 && b->activeSelf(); ++i) Step();
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(BossTest, APoolWithoutOneOfItsBossesKeysFailsTheLoadNamingTheKey) {
    // The overlay supplies a scene whose pool lacks a key. The load has to throw a DataError, and
    // its text must contain that key so that the faulty data can be found.
    e().assets().SetSceneOverlay(LANEWING_SOURCE_DIR "/tests/game/bosses/data/scenes");
    try {
        e().LoadSceneNow("ahlwpool_missing_key");
        FAIL() << "the scene loaded";
    } catch (const engine::DataError& err) {
        EXPECT_NE(std::string(err.what()).find(std::string(bosses::JudgementBulletKey)), std::string::npos)
            << err.what();
    }
}

TEST_F(BossTest, ABouncingBulletHeadsDownRightFromTheFarLeftAndDownLeftElsewhere) {
    // The two positions lie on either side of the limit between the headings, which is somewhere
    // from -1.8 to -1.6.
    for (auto [x, heading] : {std::pair{-1.8f, 45.0f}, {-1.6f, -45.0f}}) {
        GameObject& g = e().CreateGameObject("bouncer");
        g.transform().SetPosition({x, 0, 0});
        e().CreateGameObject("picture", &g.transform());
        auto& b = g.AddComponent<BossBouncingBullet>();
        // Holds the bullet in place, so that x does not change before its heading is chosen.
        b.Flying = false;
        Step(2);
        EXPECT_EQ(b.Heading, heading);
        EXPECT_FLOAT_EQ(g.transform().rotation(), heading);
        // The bullet is turned by its heading, so the child has to be turned back by the same
        // angle to read 0 in the world.
        EXPECT_FLOAT_EQ(g.transform().GetChild(0).rotation(), 0) << "the picture stays upright";
    }
}

TEST_F(BossTest, ABouncingBulletTurnsAtAWallWithItsPictureStillUpright) {
    GameObject& g = e().CreateGameObject("bouncer");
    g.transform().SetPosition({-1.8f, 0, 0});
    e().CreateGameObject("picture", &g.transform());
    g.AddComponent<engine::BoxCollider2D>().size = {0.2f, 0.2f};
    auto& b = g.AddComponent<BossBouncingBullet>();
    b.Flying = false;
    Step(2);
    ASSERT_EQ(b.Heading, 45);
    GameObject& wall = e().CreateGameObject("wall");
    wall.tag = std::string(battle::RightWallTag);
    // Placed right on the bullet, so the contact begins in the next step without any flight.
    wall.transform().SetPosition({-1.8f, 0, 0});
    auto& box = wall.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.size = {0.5f, 0.5f};
    Step();
    ASSERT_TRUE(g.activeSelf()) << "the first bounce always passes";
    EXPECT_EQ(b.Heading, -45);
    EXPECT_FLOAT_EQ(g.transform().rotation(), -45);
    // The chance is lowered to 0.8 by this bounce, so a later one may fail to turn the bullet.
    EXPECT_FLOAT_EQ(b.BounceChance, 0.8f);
    EXPECT_NEAR(g.transform().GetChild(0).rotation(), 0, 1e-4) << "upright in the world, not turned with the bullet";
}

}  // namespace

namespace {

TEST_F(BossTest, APairBulletTurnsTowardTheAnchorOffByItsDraw) {
    GameObject* anchor = e().FindWithTag(battle::AnchorTag);
    ASSERT_NE(anchor, nullptr);
    for (int i = 0; i < 4; ++i) {
        Vector3 at{float(i) - 1.5f, 3, 0};
        // Has to come before the spawn: it looks ahead at the random value that the bullet is
        // going to draw. Peeking afterwards would give the following value, and the expected angle
        // would be wrong.
        float offset = PeekRange(-25, 25);
        // The direction to the anchor without the offset; the bullet may end up to 25 degrees to
        // either side of it.
        float aim = PatternEnemy::AngleTo(at, anchor->transform().position()) - 90;
        GameObject* b = ahlwPool::Instance()->SpawnFromPool(bosses::PairBulletKey, at, 0);
        EXPECT_NEAR(b->transform().rotation(), aim + offset, 1e-3f) << i;
    }
}

}  // namespace
