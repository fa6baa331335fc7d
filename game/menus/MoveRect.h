#pragma once

#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game::menus {

// One swinging element: between firstProcent and secondProcent of the way from first to second.
struct MoveObject {
    engine::ObjectRef<engine::Transform> rect;
    engine::ObjectRef<engine::Transform> first, second;
    float firstProcent = 0;
    float secondProcent = 100;
    float period = 1;

    static void Reflect(engine::Reflection<MoveObject>& r) {
        r.field("rect", &MoveObject::rect)
            .field("first", &MoveObject::first)
            .field("second", &MoveObject::second)
            .field("firstProcent", &MoveObject::firstProcent)
            .field("secondProcent", &MoveObject::secondProcent)
            .field("period", &MoveObject::period);
    }
};

// Swings interface elements to and fro between two reference points, one cycle per period.
class MoveRect : public engine::Behaviour {
public:
    std::vector<MoveObject> moveObjects;

    void Update() override;

    static void Reflect(engine::Reflection<MoveRect>& r) { r.field("moveObjects", &MoveRect::moveObjects); }
};

// The swing's factor at game time t: 0 at first, 1 at second.
float SwingFactor(const MoveObject& m, float t);

}  // namespace game::menus
