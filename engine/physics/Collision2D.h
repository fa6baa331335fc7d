#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;

// A contact between two non-trigger colliders as one side sees it.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other side's collider
    Collider2D* otherCollider = nullptr;  // this side's collider
    GameObject* gameObject = nullptr;     // the other side's object
    Vector2 point{};                      // where the shapes meet
    Vector2 normal{};                     // unit, pointing from the other side towards this one
};

}  // namespace engine
