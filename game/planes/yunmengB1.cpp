#include "game/planes/yunmengB1.h"

#include "engine/core/ErrorCounts.h"
#include "engine/core/GameObject.h"
#include "game/planes/PlanePools.h"
#include "game/planes/Texts.h"

namespace game {

namespace {
constexpr float kEffectDepth = -4;
}  // namespace

void yunmengB1::Start() {
    ShotMover::Start();
    effects_ = zhanjiPool::Instance();
}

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
