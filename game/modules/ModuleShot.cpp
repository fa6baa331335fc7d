/*
 * Supplies projectiles with trigger setup, movement, contact routing and pool access. Nothing here
 * calls MakeTriggerBody or Advance, so a derived shot has to do so itself.
 */
#include "game/modules/ModuleShot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Require.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/KeyedPool.h"
#include "game/battle/Texts.h"
#include "game/planes/ShotBody.h"

namespace game {

void ModuleShot::MakeTriggerBody() {
    engine::Require<engine::Collider2D>(gameObject(), "shot").isTrigger = true;
    RequireWeightlessBody(*this, "shot");
}

void ModuleShot::Advance(float speed) {
    // The fixed step is the time base, so this belongs in FixedUpdate: speed 10 with a step of
    // 0.02 s moves 0.2 units per call.
    transform().Translate({0, speed * engine::Time::fixedDeltaTime(), 0}, engine::Space::Self);
}

void ModuleShot::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::IgnoreTag)) return;
    if (o.CompareTag(battle::EnemyTag)) OnEnemy(other);
    else if (o.CompareTag(battle::BoundaryTag)) HuiShou();
}

engine::GameObject& ModuleShot::TakeFrom(KeyedPool* pool, std::string_view key, engine::Vector3 at, float rotation) {
    // Both failures throw, which is what lets the function return a reference that callers need
    // not test.
    if (!pool) throw engine::MissingObject("no pool for '" + std::string(key) + "'");
    engine::GameObject* copy = pool->SpawnFromPool(key, at, rotation);
    if (!copy) throw engine::MissingObject("no copy of '" + std::string(key) + "'");
    return *copy;
}

void ModuleShot::HuiShou() { gameObject().SetActive(false); }

}  // namespace game
