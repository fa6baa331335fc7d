/*
 * Start caches the pool and the child transform that OnEnemy later reads, while movement and
 * contact handling come from the base class, which calls back into OnEnemy.
 */
#include "game/modules/blsd5B1.h"

#include "engine/core/GameObject.h"
#include "game/battle/Volley.h"
#include "game/modules/ModulePools.h"
#include "game/modules/Texts.h"

namespace game {

void blsd5B1::Start() {
    pool_ = blsd5Pool::Instance();
    impactPoint_ = &transform().GetChild(0);
    MakeTriggerBody();
}

void blsd5B1::FixedUpdate() { Advance(kSpeed); }

void blsd5B1::OnEnemy(engine::Collider2D&) {
    // Without its impact the shot is still gone.
    RunQuietly([&] { TakeFrom(pool_.get(), modules::BlsdImpactKey, impactPoint_->position()); });
    HuiShou();
}

}  // namespace game
