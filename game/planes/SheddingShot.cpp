/*
 * Moves a climbing shot and, on a repeating timer, spawns pairs of side shots from the pool. Start
 * arms the timer, FL runs on each tick, and HuiShou disarms it when the boundary is touched; enemy
 * contacts are ignored.
 */
#include "game/planes/SheddingShot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"
#include "game/planes/HullVariant.h"
#include "game/planes/PlanePools.h"
#include "game/planes/ShotBody.h"
#include "game/planes/SlowRiseBullet.h"
#include "game/planes/lingshuangB1.h"
#include "game/planes/lingshuangB2.h"

namespace game {

namespace {
// Bounds of a side shot's turn. The left one draws from 10 to 35 and the right one from -35 to
// -10, so their headings end up 20 to 70 apart.
constexpr float kLeastTurn = 10;
constexpr float kMostTurn = 35;

// Side shots share the pool key of the shot that sheds them, so a reused copy may still carry
// movers from an earlier use. A leftover SlowRiseBullet would add its own 5 units per second to
// the new one's.
void Strip(engine::GameObject& shot) {
    HullVariant::StripAll<lingshuangB1>(shot);
    HullVariant::StripAll<lingshuangB2>(shot);
    HullVariant::StripAll<SlowRiseBullet>(shot);
}
}  // namespace

// The pool is read when the shot is added: a shot spawned inside an enemy meets it before Start.
void SheddingShot::Awake() { pool_ = lingshuangPool::Instance(); }

void SheddingShot::Start() {
    MakeTriggerShot(*this, "shot");
    // Clears a pending timer first, so that a repeated Start cannot leave two running.
    CancelInvoke(planes::LingshuangShedMethod);
    interval_ = engine::Random::Range(profile_.shortestInterval, profile_.longestInterval);
    InvokeRepeating(planes::LingshuangShedMethod, profile_.firstShed, interval_);
}

void SheddingShot::FixedUpdate() {
    transform().Translate({0, kSpeed * engine::Time::fixedDeltaTime(), 0}, engine::Space::Self);
}

void SheddingShot::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag(battle::BoundaryTag)) HuiShou();
}

void SheddingShot::FL() {
    const engine::Vector3 at = transform().position();
    const std::string_view key = profile_.key;
    KeyedPool& pool = *pool_;
    engine::GameObject* left = pool.SpawnFromPool(key, at, 0);
    engine::GameObject* right = pool.SpawnFromPool(key, at, 0);
    if (!left || !right) return;
    Strip(*left);
    Strip(*right);
    left->AddComponent<SlowRiseBullet>();
    right->AddComponent<SlowRiseBullet>();
    left->transform().Rotate(engine::Random::Range(kLeastTurn, kMostTurn));
    right->transform().Rotate(engine::Random::Range(-kMostTurn, -kLeastTurn));
}

void SheddingShot::HuiShou() {
    CancelInvoke(planes::LingshuangShedMethod);
    gameObject().SetActive(false);
}

}  // namespace game
