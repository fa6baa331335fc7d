#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `radius` centred on `offset`, scaled by the larger of its object's |x| and |y| scale.
class CircleCollider2D : public Collider2D {
public:
    Marked<float, Collider2D> radius{this, 0.5f};

    CircleCollider2D() : Collider2D(Shape2D::Kind::Circle) { SetDimensions(&radius.value()); }

    static void Reflect(Reflection<CircleCollider2D>& r) {
        r.base<Collider2D>().field("radius", &CircleCollider2D::radius);
    }
};

}  // namespace engine
