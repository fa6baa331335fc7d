#pragma once

#include "engine/core/Reflection.h"
#include "game/modules/ModuleShot.h"

namespace game {

// qwzx5's piercing shot: straight along its up axis, slower in full-power mode, through every
// enemy up to the boundary.
class qwzxB1 final : public ModuleShot {
public:
    static constexpr float kSpeed = 10;
    static constexpr float kMaxSpeed = 8;

    void Start() override;
    void FixedUpdate() override;

    static void Reflect(engine::Reflection<qwzxB1>& r) { r.base<ModuleShot>(); }
};

}  // namespace game
