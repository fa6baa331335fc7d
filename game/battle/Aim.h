#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace game {

// The angle in degrees, in (-180, 180], of the vector a - b from the +x axis, counter-clockwise
// positive (only x and y count). Two equal points have no direction: they give `whenEqual`.
inline float AngleOf(engine::Vector3 a, engine::Vector3 b, float whenEqual) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d == 0) return whenEqual;
    if (dy == 0 && dx < 0) return 180;
    const float deg = std::acos(std::clamp(dx / d, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
    return dy < 0 ? -deg : deg;
}

// A player projectile aimed at its own muzzle points straight up: AngleOf -90, heading 0.
inline constexpr float kAimUpAngle = -90;

inline float AngleOf(engine::Vector3 a, engine::Vector3 b) { return AngleOf(a, b, kAimUpAngle); }

// The z rotation whose up direction points from a toward b (AngleOf(a, b) + 90).
inline float HeadingTo(engine::Vector3 a, engine::Vector3 b) { return AngleOf(a, b) + 90; }

// A heading difference wrapped into (-180, 180].
inline float WrapAngle(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

}  // namespace game
