#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A box of `size` centred on `offset`, turned with its object and scaled by its object's scale.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

    BoxCollider2D() : Collider2D(Shape2D::Kind::Box, &size.x) {}

    static void Reflect(Reflection<BoxCollider2D>& r) {
        r.base<Collider2D>().field("size", &BoxCollider2D::size);
    }
};

}  // namespace engine
