#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace engine {

// Where the steering finger goes down. Holding a direction (the arrows, W A S D, a gamepad's
// d-pad or stick) puts the primary finger down on this object's screen position and moves it
// at `speed`, in the held direction; letting go of every direction lifts it. To the game this
// is a finger like any other. The first active one in the scene steers; without one the
// directions are left to the menus.
class DirectionalFinger final : public Component {
public:
    float speed = 600;  // logical pixels a second of real time at a full deflection

    static void Reflect(Reflection<DirectionalFinger>& r) { r.field("speed", &DirectionalFinger::speed); }
};

}  // namespace engine
