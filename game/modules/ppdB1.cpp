/*
 * Flies a shot that enemies don't stop: contact with one only spawns an effect from the pool taken
 * in Start, while the boundary releases the shot.
 */
#include "game/modules/ppdB1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"
#include "game/battle/Volley.h"
#include "game/modules/EnemySearch.h"
#include "game/modules/ModulePools.h"
#include "game/planes/ShotBody.h"

namespace game {

namespace {
constexpr float kSpeed = 8;
}  // namespace

void ppdB1::Start() {
    pool_ = ppd5Pool::Instance();
    MakeTriggerCircleShot(*this, "shot");
}

void ppdB1::FixedUpdate() { Advance(transform(), kSpeed * engine::Time::fixedDeltaTime()); }

void ppdB1::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::IgnoreTag)) return;
    if (o.CompareTag(battle::EnemyTag)) {
        RunQuietly([&] {
            const engine::Vector3 p = transform().position();
            const float dx = engine::Random::Range(-0.1f, 0.1f);
            // Sideways the offset is even, upward it is skewed: with the shot at y = 2 the effect
            // lands between 1.9 and 3.
            const float dy = engine::Random::Range(-0.1f, 1.0f);
            // Without a pool the contact leaves no effect and the shot flies on.
            if (pool_) pool_->SpawnFromPool(modules::PpdHitKey, {p.x + dx, p.y + dy, p.z}, 0);
        });
    } else if (o.CompareTag(battle::BoundaryTag)) {
        HuiShou();
    }
}

void ppdB1::HuiShou() { Release(gameObject()); }

}  // namespace game
