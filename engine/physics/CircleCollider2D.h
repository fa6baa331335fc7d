#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `radius` centred on `offset`, scaled by the larger of its object's |x| and |y| scale.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    CircleCollider2D() : Collider2D(Shape2D::Kind::Circle, &radius) {}

    static void Reflect(Reflection<CircleCollider2D>& r) {
        r.base<Collider2D>().field("radius", &CircleCollider2D::radius);
    }
};

}  // namespace engine
