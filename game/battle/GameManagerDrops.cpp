// The battle manager's drops, crystals, score and energy.
#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/battle/ADDControl.h"
#include "game/battle/GameManager.h"
#include "game/battle/MusicCenter.h"
#include "game/battle/Texts.h"
#include "game/battle/Widgets.h"
#include "game/battle/suijing.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

// An empty key marks an unknown kind, and makeAdd takes it as the sign to use its fallback.
std::string_view PickupKey(int kind) {
    switch (kind) {
        case 1: return battle::MaxPickupKey;
        case 2: return battle::LevelUpPickupKey;
        case 3: return battle::HudunPickupKey;
        case 4: return battle::HuifuPickupKey;
        case 5: return battle::TuchuPickupKey;
        default: return {};
    }
}

}  // namespace

// Cuts the range 0 to 1 into bands from the top down, each as wide as its chance. With Max 0.05,
// Add 0.1, Hudun 0.1, Huifu 0.2 and Tuchu 0.1 the limits are 0.95, 0.85, 0.75, 0.55 and 0.45, so
// 0.9 gives 2 and 0.5 gives 5. Whatever lies below the last limit goes to kind 4, as does
// everything when all chances are 0.
int GameManager::DropKind(float r) const {
    float t1 = 1 - GL_Max;
    float t2 = (1 - GL_Add) - GL_Max;
    float t3 = ((1 - GL_Hudun) - GL_Add) - GL_Max;
    float t4 = (((1 - GL_Huifu) - GL_Hudun) - GL_Add) - GL_Max;
    float t5 = t4 - GL_Tuchu;
    if (r > t1) return 1;
    if (r > t2) return 2;
    if (r > t3) return 3;
    if (r > t4) return 4;
    if (r > t5) return 5;
    return 4;
}

void GameManager::RollDrop(Vector3 position) {
    float d = engine::Random::Range(0.0f, 10.0f);
    // GL_ALL is a threshold to beat, so a higher value means fewer drops: 7 lets about 30%
    // through, and 10 none.
    if (!(d > GL_ALL)) return;
    float r = engine::Random::Range(0.0f, 1.0f);
    makeAdd(position, DropKind(r));
}

void GameManager::makeAdd(Vector3 pos, int type) {
    auto spawn = [&](std::string_view key) -> GameObject* {
        float dx = engine::Random::Range(-0.2f, 0.2f);
        float dy = engine::Random::Range(-0.2f, 0.2f);
        return Fx().SpawnFromPool(key, {pos.x + dx, pos.y + dy, pos.z}, 0);
    };
    GameObject* pickup = nullptr;
    if (std::string_view key = PickupKey(type); !key.empty()) pickup = spawn(key);
    // Reached for an unknown type and also when the pool has no copy to give for the key.
    if (!pickup) pickup = spawn(battle::HuifuPickupKey);
    if (!pickup) {
        engine::World::Current().log().Write(battle::NoPickupLog);
        return;
    }
    // Pool copies are reused and may still carry the component of their last use; a new one starts
    // from fresh state.
    if (ADDControl* old = pickup->GetComponent<ADDControl>()) engine::Destroy(*old);
    pickup->AddComponent<ADDControl>();
}

// A rising gem ignores the force. When the pool gives no copy the gem is skipped without a log
// line.
void GameManager::SpawnGem(std::string_view key, Vector3 at, GemLaunch launch) {
    GameObject* gem = Fx().SpawnFromPool(key, at, 0);
    if (!gem) return;
    if (suijing* old = gem->GetComponent<suijing>()) engine::Destroy(*old);
    suijing& fresh = gem->AddComponent<suijing>();
    if (launch.rising) fresh.gogogo();
    else fresh.Burst(launch.force);
}

namespace {
Vector3 Scatter(Vector3 p, float xSpread, float yLow, float yHigh) {
    float dx = engine::Random::Range(-xSpread, xSpread);
    float dy = engine::Random::Range(yLow, yHigh);
    return {p.x + dx, p.y + dy, p.z};
}
}  // namespace

void GameManager::SpawnSmallGem(Vector3 p) { SpawnGem(battle::SmallGemKey, Scatter(p, 0.4f, 0, 0.3f), {1}); }
void GameManager::SpawnMediumGem(Vector3 p) { SpawnGem(battle::MediumGemKey, Scatter(p, 0.4f, 0, 0.3f), {1.3f}); }
void GameManager::SpawnLargeGem(Vector3 p) { SpawnGem(battle::LargeGemKey, Scatter(p, 0.4f, -0.1f, 0.3f), {1.4f}); }
void GameManager::SpawnSmallGemBoss(Vector3 p) { SpawnGem(battle::SmallGemKey, Scatter(p, 0.3f, 0, 0.4f), {2}); }
void GameManager::SpawnMediumGemBoss(Vector3 p) { SpawnGem(battle::MediumGemKey, Scatter(p, 0.2f, 0, 0.4f), {1.6f}); }
void GameManager::SpawnLargeGemBoss(Vector3 p) { SpawnGem(battle::LargeGemKey, Scatter(p, 0.2f, 0, 0.4f), {1.5f}); }
// Appears at the exact point, without the scatter of the other gems.
void GameManager::SpawnSmallGemRising(Vector3 p) { SpawnGem(battle::SmallGemKey, p, {0, true}); }

void GameManager::OnGemCollected() {
    Sounds().Suijing();
    // An average of 2.5 per gem fills an empty bar of 800 in about 320 gems.
    AddEnergy(engine::Random::Range(1.0f, 4.0f));
}

void GameManager::AddPoints(int a) {
    points += a;
    // The offset of 111 to 222 is drawn anew on each call and affects the label only; points keeps
    // the plain sum.
    int shown = points + int(engine::Random::Range(111.0f, 222.0f));
    if (Points) SetLabel(*Points, std::to_string(shown));
}

// Caps at Energy and redraws the bar. It does not set EnergyFull; that is left to CheckEnergyFull.
void GameManager::AddEnergy(float a) {
    Energy_now = Energy_now + a >= Energy ? Energy : Energy_now + a;
    // A missing bar only skips the display.
    if (HPscaleBot) HPscaleBot->transform().SetLocalScale({Energy_now / Energy, 1, 1});
}

void GameManager::ResetEnergy() {
    EnergyFull = false;
    Energy_now = 0;
    // Redraws the bar, now empty.
    AddEnergy(0);
}

void GameManager::CheckEnergyFull() {
    if (Energy_now >= Energy) EnergyFull = true;
}

}  // namespace game
