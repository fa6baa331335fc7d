#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/render/Renderer.h"

namespace game {

// Scrolls a background's texture at half a texture per second of game time.
class bg_Move : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Renderer> bg;

    void FixedUpdate() override;

    static void Reflect(engine::Reflection<bg_Move>& r) { r.field("bg", &bg_Move::bg); }
};

}  // namespace game
