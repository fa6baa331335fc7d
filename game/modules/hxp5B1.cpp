/*
 * Flies a shot by physics steps until it passes the top, touches the boundary or hits an enemy;
 * each of these ends in HuiShou, and the enemy hit first spawns a hit copy from the pool.
 */
#include "game/modules/hxp5B1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"
#include "game/battle/Volley.h"
#include "game/modules/EnemySearch.h"
#include "game/modules/ModulePools.h"

namespace game {

namespace {
constexpr float kSpeed = 11;
constexpr float kTopY = 6;
}  // namespace

void hxp5B1::Start() { pool_ = hxp5Pool::Instance(); }

void hxp5B1::FixedUpdate() {
    Advance(transform(), kSpeed * engine::Time::fixedDeltaTime());
    if (transform().position().y > kTopY) HuiShou();
}

void hxp5B1::OnTriggerEnter2D(engine::Collider2D& other) {
    // After an enemy hit further contacts are ignored, so touching two enemies at once gives one
    // hit copy.
    if (!CanHit) return;
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::IgnoreTag)) return;
    if (o.CompareTag(battle::EnemyTag)) {
        CanHit = false;
        RunQuietly([&] {
            const engine::Vector3 e = o.transform().position();
            const float dx = engine::Random::Range(-0.1f, 0.1f);
            const float dy = engine::Random::Range(-0.1f, 0.2f);
            // The copy lands up to 0.1 to either side of the enemy and from 0.1 below to 0.2 above
            // it, at the shot's own z.
            if (pool_) pool_->SpawnFromPool(modules::HxpHitKey, {e.x + dx, e.y + dy, transform().position().z}, 0);
        });
        HuiShou();
    } else if (o.CompareTag(battle::BoundaryTag)) {
        HuiShou();
    }
}

void hxp5B1::HuiShou() { Release(gameObject()); }

}  // namespace game
