#pragma once

#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game::menus {

// One turning element; with isChangeDirr its speed swings between +speed and -speed.
struct RotObject {
    engine::ObjectRef<engine::Transform> rect;
    float speed = 0;
    bool isChangeDirr = false;
    float frequency = 1;

    static void Reflect(engine::Reflection<RotObject>& r) {
        r.field("rect", &RotObject::rect)
            .field("speed", &RotObject::speed)
            .field("isChangeDirr", &RotObject::isChangeDirr)
            .field("frequency", &RotObject::frequency);
    }
};

// Keeps interface elements turning about their z axis.
class RotateRects : public engine::Behaviour {
public:
    std::vector<RotObject> rotObjects;

    void Update() override;

    static void Reflect(engine::Reflection<RotateRects>& r) { r.field("rotObjects", &RotateRects::rotObjects); }
};

// Degrees per second at game time t.
float TurnSpeed(const RotObject& r, float t);

}  // namespace game::menus
