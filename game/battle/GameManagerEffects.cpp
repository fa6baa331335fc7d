// The battle manager's effects, boss display, shield bubble and sound forwarding.
#include <array>

#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Require.h"
#include "engine/core/World.h"
#include "game/battle/BgMusic.h"
#include "game/battle/GameManager.h"
#include "game/battle/MusicCenter.h"
#include "game/battle/Texts.h"
#include "game/battle/Widgets.h"
#include "game/battle/hudun.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr Vector3 kCameraRest{0, 0, -10};
// Longer than the longest shake here (0.15), so the camera is put back only after the shake has
// ended.
constexpr float kReturnDelay = 0.22f;
constexpr std::array<float, 7> kFinalBlasts{0.1f, 0.2f, 0.3f, 0.6f, 1.2f, 1.4f, 1.8f};
}  // namespace

// Effects and drops go through this check, so a missing pool raises MissingObject instead of a
// null access.
buffPool& GameManager::Fx() const {
    if (!FxPool) throw engine::MissingObject("the battle manager has no effects pool");
    return *FxPool;
}

MusicCenter& GameManager::Sounds() const { return engine::Require<MusicCenter>(*Camera, "camera"); }

BgMusic& GameManager::Music() const { return engine::Require<BgMusic>(*Camera, "camera"); }

void GameManager::GiveShield() {
    GameObject* player = engine::World::Current().FindWithTag(battle::PlayerTag);
    if (!player) throw engine::MissingObject("no player in the scene");
    GameObject* bubble = Fx().SpawnFromPool(battle::ShieldBubbleKey, player->transform().position(), 0);
    if (!bubble) return;
    // A reused bubble may still hold its previous hudun, so it gets a new one with fresh state.
    if (hudun* old = bubble->GetComponent<hudun>()) engine::Destroy(*old);
    bubble->AddComponent<hudun>();
    bubble->transform().SetParent(&player->transform(), true);
}

void GameManager::ShakeCamera(float duration, Vector3 strength, int vibrato, float randomness) {
    // One shake at a time, so each one is centred on the rest position.
    shake_.Kill(false);
    shake_ = engine::Tween::ShakePosition(Camera->transform(), duration, strength, vibrato, randomness, false);
    // Drops the return still pending from an earlier shake. With strong shakes at 0 and 0.15, the
    // first return at 0.22 would otherwise cut into the second, which runs until 0.30.
    CancelInvoke("CameraGuiLing");
    Invoke("CameraGuiLing", kReturnDelay);
}

void GameManager::ShakeCameraStrong() { ShakeCamera(0.15f, {0.15f, 0.12f, 0.12f}, 60, 90); }
void GameManager::ShakeCameraLight() { ShakeCamera(0.05f, {0.01f, 0.01f, 0.01f}, 50, 60); }

void GameManager::CameraGuiLing() { Camera->transform().SetPosition(kCameraRest); }

void GameManager::ShowBossWarning(std::string_view warning, std::string_view name) {
    FireTrigger(*BossAppear, battle::BossAppearTrigger);
    SetLabel(*WarningName, warning);
    SetLabel(*RealName, name);
}

// Both bars are emptied before the display becomes visible, so it never opens with the values of
// an earlier boss. Hiding leaves the scales alone.
void GameManager::ShowBossHp(bool show) {
    if (show) {
        BossHP->transform().GetChild(0).SetLocalScale({0, 1, 1});
        BossHP->transform().GetChild(1).SetLocalScale({0, 1, 1});
    }
    BossHP->SetActive(show);
}

void GameManager::SetBossHp(int bar, float fraction) {
    engine::Transform& root = BossHP->transform();
    // When a later bar is being set, the first one is held full: SetBossHp(1, 0.4) leaves child 0
    // at 1 and child 1 at 0.4. The bar number must be the index of an existing child.
    if (bar != 0) root.GetChild(0).SetLocalScale({1, 1, 1});
    root.GetChild(bar).SetLocalScale({fraction, 1, 1});
}

void GameManager::SpawnBossExplosion(Vector3 position) {
    float dx = engine::Random::Range(-0.1f, 0.1f);
    float dy = engine::Random::Range(-0.1f, 0.1f);
    Fx().SpawnFromPool(battle::BossExplosionKey, {position.x + dx, position.y + dy, position.z}, 0);
}

void GameManager::SpawnFinalExplosion(Vector3 position) {
    float dx = engine::Random::Range(-0.1f, 0.1f);
    float dy = engine::Random::Range(-0.1f, 0.1f);
    Fx().SpawnFromPool(battle::FinalExplosionKey, {position.x + dx, position.y + dy, position.z}, 0);
    // Each delay adds one more death sound and light shake after the single explosion effect. The
    // blasts at 0.1, 0.2 and 0.3 come closer together than the camera's return delay, so the
    // return moves on to 0.52, just ahead of the blast at 0.6.
    for (float delay : kFinalBlasts) Invoke("enemyDie", delay);
}

// The bullet is switched off, not destroyed, so a pool that owns it can hand it out again.
void GameManager::DissolveBullet(GameObject& bullet, Vector3 position) {
    Fx().SpawnFromPool(battle::DissolveEffectKey, position, 0);
    bullet.SetActive(false);
}

// Besides direct calls, this is run by name from the delays in SpawnFinalExplosion.
void GameManager::enemyDie() {
    Sounds().PlayEnemyDie();
    ShakeCameraLight();
}

// The music and sound calls look up their component on Camera each time, so Camera must be set and
// carry both.
void GameManager::PlayStageMusic() { Music().PlayRandomTrack(); }
void GameManager::PlayBossMusic() { Music().PlayMainTrack(); }
void GameManager::PlayMaxSound() { Sounds().PlayMax(); }
void GameManager::PlayDefbuffSound() { Sounds().PlayDefbuff(); }
void GameManager::PlayHuifuSound() { Sounds().PlayHuifu(); }
void GameManager::PlayHudunSound() { Sounds().PlayHudun(); }
void GameManager::PlayTuchuSound() { Sounds().PlayTuchu(); }

}  // namespace game
