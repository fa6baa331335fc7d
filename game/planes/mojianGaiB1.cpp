#include "game/planes/mojianGaiB1.h"

#include "engine/core/ErrorCounts.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"
#include "game/planes/HullVariant.h"
#include "game/planes/PlanePools.h"
#include "game/planes/Texts.h"
#include "game/planes/TimedDespawn.h"

namespace game {

namespace {
constexpr float kSpeed = 10;
constexpr float kSpreadX = 0.3f;
constexpr float kMaxSpreadX = 0.5f;
constexpr float kSpreadY = 0.5f;
}  // namespace

// The pool is read when the shot is added: a shot spawned inside an enemy meets it before Start.
void mojianGaiB1::Awake() { pool_ = mojianGaiPool::Instance(); }

void mojianGaiB1::Start() {
    ShotSpeed = kSpeed;
    Armed = true;
    engine::Rigidbody2D* body = GetComponent<engine::Rigidbody2D>();
    if (!body) throw engine::MissingObject("shot '" + gameObject().name + "' has no rigid body");
    body->gravityScale = 0;
}

void mojianGaiB1::FixedUpdate() {
    if (Armed) transform().Translate({0, ShotSpeed * engine::Time::fixedDeltaTime(), 0}, engine::Space::Self);
}

void mojianGaiB1::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::EnemyTag)) {
        if (!Armed) return;
        Armed = false;
        try {
            LeaveHitEffect(o);
            die();
        } catch (...) {
            // Without its effect the shot stays where it struck, disarmed, until its next hand-out.
            engine::Swallowed();
        }
    } else if (o.CompareTag(battle::BoundaryTag)) {
        die();
    }
}

void mojianGaiB1::LeaveHitEffect(const engine::GameObject& enemy) {
    const bool max = gameObject().name == planes::FhlyMaxShotKey;
    const float spreadX = max ? kMaxSpreadX : kSpreadX;
    const float dx = engine::Random::Range(-spreadX, spreadX);
    const float dy = engine::Random::Range(-kSpreadY, kSpreadY);
    const engine::Vector3 at = enemy.transform().position();
    engine::GameObject* effect =
        pool_->SpawnFromPool(max ? planes::FhlyMaxHitKey : planes::FhlyHitKey, {at.x + dx, at.y + dy, at.z}, 0);
    if (!effect) throw engine::MissingObject("no hit effect for '" + gameObject().name + "'");
    // A fresh timer, so a reused effect lasts its full time from this spawn.
    HullVariant::StripAll<TimedDespawn>(*effect);
    effect->AddComponent<TimedDespawn>();
}

void mojianGaiB1::die() {
    try {
        gameObject().SetActive(false);
    } catch (...) {
        // A release that fails leaves the shot to its pool's next hand-out.
        engine::Swallowed();
    }
}

}  // namespace game
