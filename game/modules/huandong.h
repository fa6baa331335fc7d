#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/modules/Texts.h"

namespace game {

// Trails the player: every 0.04 s (from 0.5 s on) it moves halfway toward where the player was
// one tick earlier. From init (0.3 s) it records the player's position every frame; a scene
// holding a TrailOffTag object at init keeps it still for good.
class huandong final : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    void init();
    void Move();

    bool running() const { return Running; }

    static void Reflect(engine::Reflection<huandong>& r) {
        r.method(modules::InitMethod.data(), &huandong::init).method(modules::MoveMethod.data(), &huandong::Move);
    }

private:
    engine::ObjectRef<engine::GameObject> Player;
    engine::Vector3 Previous{};
    engine::Vector3 Current{};
    bool Running = false;
};

}  // namespace game
