#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/render/Renderer.h"

namespace game {

// Scrolls a background's texture by game time divided by `speed` (larger is slower).
class bg_MoveShow : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Renderer> bg;
    float speed = 2;

    void FixedUpdate() override;

    static void Reflect(engine::Reflection<bg_MoveShow>& r) {
        r.field("bg", &bg_MoveShow::bg).field("speed", &bg_MoveShow::speed);
    }
};

}  // namespace game
