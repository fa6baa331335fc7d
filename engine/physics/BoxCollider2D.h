#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A box of `size` centred on `offset`, turned with its object and scaled by its object's scale.
class BoxCollider2D : public Collider2D {
public:
    Marked<Vector2, Collider2D> size{this, {1, 1}};

    BoxCollider2D() : Collider2D(Shape2D::Kind::Box) { SetDimensions(&size.value().x); }

    static void Reflect(Reflection<BoxCollider2D>& r) { r.base<Collider2D>().field("size", &BoxCollider2D::size); }
};

}  // namespace engine
