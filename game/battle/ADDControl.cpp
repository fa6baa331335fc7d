/*
 * Runs a battle pickup: Start shifts it sideways and makes it a weightless trigger, a touch by the
 * player picks a reaction by the pickup's own tag, and a touch of the boundary just removes it.
 * The reactions play a sound, spawn an effect from the pool and end in die(). Start must run
 * before the first touch, because SpawnEffect uses the pool_ it sets.
 */
#include "game/battle/ADDControl.h"

#include "engine/core/ErrorCounts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/battle/BuffPoolReturn.h"
#include "game/battle/GameManager.h"
#include "game/battle/Texts.h"

namespace game {

void ADDControl::Start() {
    pool_ = buffPool::Instance();
    // About half the pickups move 0.3 to the negative side, the rest 0.2 to the positive; r = 0.5
    // counts among the latter.
    float r = engine::Random::Range(0.0f, 1.0f);
    if (r > 0.5f) transform().Translate({-0.3f, 0, 0});
    else transform().Translate({0.2f, 0, 0});
    gameObject().Require<engine::CircleCollider2D>().isTrigger = true;
    gameObject().Require<engine::Rigidbody2D>().gravityScale = 0;
}

void ADDControl::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::PlayerTag)) {
        const engine::GameObject& self = gameObject();
        // Both tags lead to add(), which chooses its effect by the manager's MAX flag, not by the
        // tag.
        if (self.CompareTag(battle::LevelUpTag) || self.CompareTag(battle::MaxPickupTag)) add();
        else if (self.CompareTag(battle::HuifuPickupTag)) smhf();
        else if (self.CompareTag(battle::HudunPickupTag)) lzhd();
        else if (self.CompareTag(battle::TuchuPickupTag)) TakeTuchu();
    } else if (o.CompareTag(battle::BoundaryTag)) {
        die();
    }
}

void ADDControl::SpawnEffect(std::string_view key, float above) {
    engine::Vector3 at = transform().position();
    pool_->SpawnFromPool(key, {at.x, at.y + above, at.z}, 0);
}

void ADDControl::add() {
    try {
        GameManager& gm = GameManager::GetInstance();
        if (gm.MAX) {
            SpawnEffect(battle::MaxGainEffectKey, 0.5f);
            gm.PlayMaxSound();
        } else {
            SpawnEffect(battle::LevelGainEffectKey, 0.45f);
            gm.PlayDefbuffSound();
        }
        // Must stay last: an exception above has to skip it so that the pickup remains active.
        die();
    } catch (const std::exception&) {
        // No manager or no effect: the pickup stays out for its next touch.
        engine::Swallowed();
    }
}

void ADDControl::smhf() {
    initAll();
    SpawnEffect(battle::HuifuGainEffectKey, 0.45f);
    GameManager::GetInstance().StartHealOverTime();
    die();
}

void ADDControl::lzhd() {
    initAll();
    SpawnEffect(battle::HudunGainEffectKey, 0.45f);
    GameManager::GetInstance().GiveShield();
    die();
}

void ADDControl::TakeTuchu() {
    initAll();
    SpawnEffect(battle::TuchuEffectKey, 0.45f);
    GameManager::GetInstance().CheckEnergyFull();
    die();
}

void ADDControl::initAll() { PlayPickupSound(gameObject()); }

void ADDControl::die() {
    try {
        ReturnToBuffPool(gameObject());
    } catch (const std::exception&) {
        // Deactivating is the fallback when the return to the pool throws, so the pickup still
        // leaves play.
        gameObject().SetActive(false);
    }
}

}  // namespace game
