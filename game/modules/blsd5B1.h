#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "game/battle/KeyedPool.h"
#include "game/modules/ModuleShot.h"

namespace game {

// blsd5's shot: it stays on its template for the copy's whole life, so what it reads when it
// first starts (the pool, the impact point) serves every reuse. It flies at 12 units per second
// and, on an enemy, leaves an impact at its impact point (child 0) and is gone.
class blsd5B1 final : public ModuleShot {
public:
    static constexpr float kSpeed = 12;

    void Start() override;
    void FixedUpdate() override;

    static void Reflect(engine::Reflection<blsd5B1>& r) { r.base<ModuleShot>(); }

protected:
    void OnEnemy(engine::Collider2D& enemy) override;

private:
    engine::ObjectRef<KeyedPool> pool_;  // blsd5Pool
    engine::ObjectRef<engine::Transform> impactPoint_;
};

}  // namespace game
