#include "game/menus/RotateRects.h"

#include <cmath>
#include <numbers>

#include "engine/time/Time.h"

namespace game::menus {

float TurnSpeed(const RotObject& r, float t) {
    if (!r.isChangeDirr) return r.speed;
    return std::sin(t * r.frequency * 2.0f * std::numbers::pi_v<float>) * r.speed;
}

void RotateRects::Update() {
    const float t = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    for (const RotObject& r : rotObjects) r.rect->Rotate(dt * TurnSpeed(r, t));
}

}  // namespace game::menus
