#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/KeyedPool.h"
#include "game/modules/ModuleShot.h"

namespace game {

// sszf5's shot: straight on through enemies, slower in full-power mode, leaving a hit effect on
// each enemy it meets.
class sszf5B1 final : public ModuleShot {
public:
    static constexpr float kSpeed = 12;
    static constexpr float kMaxSpeed = 10;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    static void Reflect(engine::Reflection<sszf5B1>& r) { r.base<ModuleShot>(); }

protected:
    void OnEnemy(engine::Collider2D& enemy) override;

private:
    engine::ObjectRef<KeyedPool> pool_;  // sszfPool
};

}  // namespace game
