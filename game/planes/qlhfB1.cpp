#include "game/planes/qlhfB1.h"

#include <string>

#include "engine/core/ErrorCounts.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"
#include "game/planes/PlanePools.h"
#include "game/planes/ShotBody.h"
#include "game/planes/Texts.h"

namespace game {

namespace {
constexpr float kEffectDepth = -4;
}  // namespace

// The pool is read when the shot is added: a shot spawned inside an enemy meets it before Start.
void qlhfB1::Awake() { pool_ = qlhfPool::Instance(); }

void qlhfB1::Start() { MakeTriggerShot(*this, "shot"); }

void qlhfB1::FixedUpdate() {
    transform().Translate({0, ShotSpeed * engine::Time::fixedDeltaTime(), 0}, engine::Space::Self);
}

void qlhfB1::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::IgnoreTag)) return;
    if (o.CompareTag(battle::EnemyTag)) {
        try {
            const engine::Vector3 at = transform().position();
            pool_->SpawnFromPool(planes::QlhfHitKey, {at.x, at.y, kEffectDepth}, 0);
        } catch (...) {
            // Without its effect the shot still ends.
            engine::Swallowed();
        }
        HuiShou();
    } else if (o.CompareTag(battle::BoundaryTag)) {
        HuiShou();
    }
}

void qlhfB1::HuiShou() {
    try {
        gameObject().SetActive(false);
    } catch (...) {
        // A release that fails leaves the shot to its pool's next hand-out.
        engine::Swallowed();
    }
}

}  // namespace game
