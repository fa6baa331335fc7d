#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace game {

// Shows `prompt` while the battle stands still for the player (the glide has reached time scale
// 0 and the player lives), so a dimmed, frozen field says how to go on.
class TouchPrompt : public engine::Behaviour {
public:
    engine::ObjectRef<engine::GameObject> prompt;

    void Update() override;

    static void Reflect(engine::Reflection<TouchPrompt>& r) { r.field("prompt", &TouchPrompt::prompt); }
};

}  // namespace game
