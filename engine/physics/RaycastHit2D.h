#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

// What a ray cast hit; false when it hit nothing.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point{};
    Vector2 normal{};
    float distance = 0;
    float fraction = 0;  // distance / the cast's distance (0 for an endless cast)

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
