#include "game/planes/yunmengB1.h"

#include "engine/core/ErrorCounts.h"
#include "engine/core/GameObject.h"
#include "game/planes/PlanePools.h"
#include "game/planes/Texts.h"

namespace game {

namespace {
constexpr float kEffectDepth = -4;
}  // namespace

// The pool is read when the shot is added: a shot spawned inside an enemy meets it before Start.
void yunmengB1::Awake() { effects_ = zhanjiPool::Instance(); }

void yunmengB1::Start() { ShotMover::Start(); }

void yunmengB1::OnEnemy() {
    try {
        const engine::Vector3 at = transform().position();
        effects_->SpawnFromPool(planes::ZhanjiHitKey, {at.x, at.y, kEffectDepth}, 0);
    } catch (...) {
        // Without its effect the shot is still released.
        engine::Swallowed();
    }
    die();
}

}  // namespace game
