#include "game/planes/SparkShot.h"

#include "engine/core/ErrorCounts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/battle/GameManager.h"
#include "game/planes/PlanePools.h"
#include "game/planes/Texts.h"

namespace game {

namespace {
constexpr int kMaxLevel = 5;
constexpr float kSparkRise = 0.4f;
}  // namespace

// The pool is read when the shot is added: a shot spawned inside an enemy meets it before Start.
void SparkShot::Awake() { pool_ = wxlyPool::Instance(); }

void SparkShot::Start() { ShotMover::Start(); }

void SparkShot::OnEnemy() {
    // The level of this contact, not the one the shot was fired at.
    const bool max = GameManager::GetInstance().LEVEL == kMaxLevel;
    const float r = engine::Random::Range(0.0f, 1.0f);
    if (r <= (max ? chance_.atMax : chance_.below)) return;
    try {
        const engine::Vector3 at = transform().position();
        pool_->SpawnFromPool(max ? planes::WxlyMaxSparkKey : planes::WxlySparkKey, {at.x, at.y + kSparkRise, at.z}, 0);
    } catch (...) {
        // A spark that cannot be had leaves the shot as it is.
        engine::Swallowed();
    }
}

}  // namespace game
