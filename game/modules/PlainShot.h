#pragma once

#include "engine/core/Reflection.h"
#include "game/modules/ModuleShot.h"

namespace game {

// The last stage of an sljx5 split: straight on at 9 units per second through every enemy.
class PlainShot final : public ModuleShot {
public:
    static constexpr float kSpeed = 9;

    float speed = 6;  // kept for the designers; the motion has its own speed

    void Start() override;
    void FixedUpdate() override;

    static void Reflect(engine::Reflection<PlainShot>& r) { r.base<ModuleShot>().field("speed", &PlainShot::speed); }
};

}  // namespace game
