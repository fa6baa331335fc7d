#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/KeyedPool.h"
#include "game/modules/RampShot.h"

namespace game {

// jzrm5's missile: it ramps up from 5 units per second and, on its first enemy, leaves the hit
// effect of its own level near the enemy and is gone.
class jzrmB1 final : public RampShot {
public:
    jzrmB1();

    void Awake() override;

    // The hit effect of the missile's level near `at`, then the missile goes.
    void BlastAt(engine::Vector3 at);

    static void Reflect(engine::Reflection<jzrmB1>& r) { r.base<RampShot>(); }

protected:
    void OnEnemy(engine::Collider2D& enemy) override;

private:
    engine::ObjectRef<KeyedPool> pool_;  // jzrm5Pool
};

}  // namespace game
