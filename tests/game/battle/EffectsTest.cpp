/*
 * Checks the manager's visible and audible effects: camera shakes, boss bars, the boss warning,
 * explosions and bullet dissolves. Each test calls the manager directly, then advances frames of
 * 0.02 s and reads the camera, the bars, the active effects or the count of sounds played. Timing
 * carries much of the meaning, since returns and follow-up explosions are delayed and run on game
 * time.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

// The camera must come back to this position exactly, as the tests compare it without a tolerance.
constexpr Vector3 kRest{0, 0, -10};

struct Effects : BattleScene {
    Vector3 CameraAt() { return gm->Camera->transform().position(); }
    // Reads a bar's fill as its local scale; only x varies with health.
    Vector3 Fill(int child) { return gm->BossHP->transform().GetChild(child).localScale(); }
};

TEST_F(Effects, OverlappingShakesReturnTheCameraToRestOnce) {
    gm->ShakeCameraStrong();
    Step(2);
    EXPECT_NE(CameraAt(), kRest) << "shaking";
    Step(3);  // 0.1 s after the first
    gm->ShakeCameraStrong();
    Step(6);  // 0.22 s after the first: its return was cancelled, the second's is pending
    EXPECT_TRUE(gm->IsInvoking("CameraGuiLing"));
    Step(2);  // the second shake is over
    // Moving the camera by hand makes the pending return visible. If the shake were still running
    // it would overwrite this position, and if the return came early the camera would already be
    // at rest.
    gm->Camera->transform().SetPosition({0.3f, 0, -10});
    Step(2);
    EXPECT_EQ(CameraAt(), (Vector3{0.3f, 0, -10})) << "no return before 0.22 s after the last shake";
    Step(1);  // 0.22 s after the second
    EXPECT_EQ(CameraAt(), kRest);
    EXPECT_FALSE(gm->IsInvoking("CameraGuiLing"));
}

TEST_F(Effects, ALightShakeComesWithEveryEnemyDeath) {
    gm->enemyDie();
    EXPECT_EQ(Played("explosion"), 1);
    Step(1);
    EXPECT_NE(CameraAt(), kRest);
    // With the step above this makes 12 steps, or 0.24 s, enough for the light shake to end and
    // the camera to return.
    Step(11);
    EXPECT_EQ(CameraAt(), kRest);
}

TEST_F(Effects, BossBarsFillByBarAndHideWithoutReset) {
    gm->ShowBossHp(true);
    EXPECT_TRUE(gm->BossHP->activeSelf());
    EXPECT_EQ(Fill(0), (Vector3{0, 1, 1}));
    EXPECT_EQ(Fill(1), (Vector3{0, 1, 1}));
    // The first argument picks the bar and the second is its fraction of full. Setting one bar
    // leaves the other alone, so bar 1 still shows 0.25 at the end.
    gm->SetBossHp(1, 0.25f);
    EXPECT_EQ(Fill(0), (Vector3{1, 1, 1}));
    EXPECT_EQ(Fill(1), (Vector3{0.25f, 1, 1}));
    gm->SetBossHp(0, -0.5f);
    EXPECT_EQ(Fill(0), (Vector3{-0.5f, 1, 1})) << "not clamped";
    gm->ShowBossHp(false);
    EXPECT_FALSE(gm->BossHP->activeSelf());
    EXPECT_EQ(Fill(0), (Vector3{-0.5f, 1, 1}));
    EXPECT_EQ(Fill(1), (Vector3{0.25f, 1, 1}));
}

TEST_F(Effects, TheBossWarningSetsItsLinesAndTrigger) {
    gm->ShowBossWarning("WARNING", "Fuying");
    EXPECT_EQ(gm->WarningName->GetComponent<engine::Text>()->text, "WARNING");
    EXPECT_EQ(gm->RealName->GetComponent<engine::Text>()->text, "Fuying");
    // The animator needs a frame to act on the trigger before its state can be read as Show.
    Step();
    EXPECT_TRUE(gm->BossAppear->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().IsName("Show"));
}

TEST_F(Effects, TheFinalExplosionsFollowUpWaitWhileTheGameStandsStill) {
    gm->SpawnFinalExplosion({0, 2, 0});
    EXPECT_EQ(Active(battle::FinalExplosionKey).size(), 1u);
    Step(15);  // 0.3 s: three follow-ups
    EXPECT_EQ(Played("explosion"), 3);
    engine::Time::SetTimeScale(0);
    // 200 frames would be 4 s of play, far more than the next follow-up needs, yet at time scale 0
    // none may come.
    Step(200);
    EXPECT_EQ(Played("explosion"), 3);
    engine::Time::SetTimeScale(1);
    // Another 1.6 s of game time brings the four that were waiting, 3 + 4 = 7.
    Step(80);
    EXPECT_EQ(Played("explosion"), 7);
}

TEST_F(Effects, ExplosionsScatterAndDissolvesDeactivateTheirBullet) {
    gm->SpawnBossExplosion({1, 1, 0});
    Vector3 at = Active(battle::BossExplosionKey).back()->transform().position();
    // The scatter is at most 0.1 on each axis; the small addition allows for float rounding.
    EXPECT_LE(std::abs(at.x - 1), 0.1f + 1e-5f);
    EXPECT_LE(std::abs(at.y - 1), 0.1f + 1e-5f);

    GameObject& bullet = e().CreateGameObject("bullet");
    bullet.SetActive(false);
    gm->DissolveBullet(bullet, {0.5f, 0.5f, 0});
    EXPECT_FALSE(bullet.activeSelf());
    ASSERT_EQ(Active(battle::DissolveEffectKey).size(), 1u);
    EXPECT_EQ(Active(battle::DissolveEffectKey)[0]->transform().position(), (Vector3{0.5f, 0.5f, 0}));
    Step(40);
    EXPECT_TRUE(Active(battle::DissolveEffectKey).empty()) << "the effect gives itself back";
}

}  // namespace
