#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"

namespace engine {

// Bit for bit: cheaper than a float compare, and -0 differs from 0 (a changed zero's sign only
// costs a refresh).
inline bool SameBits(Vector2 a, Vector2 b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Where two overlapping shapes touch: a point and the unit normal pointing from the first to the second.
struct ContactPoint2D {
    Vector2 point{};
    Vector2 normal{};
};

// A collider's shape placed in the world: a turned box or a circle. Touching counts as overlapping.
struct Shape2D {
    enum class Kind : std::uint8_t { Box, Circle };

    Kind kind = Kind::Box;
    Vector2 center{};
    Vector2 axis{1, 0};  // the box's local +x in world space (unit)
    Vector2 half{};      // box half extents along axis and its perpendicular
    float radius = 0;

    static Shape2D Box(Vector2 center, Vector2 half, float cs, float sn) {
        Shape2D s;
        s.kind = Kind::Box;
        s.center = center;
        s.axis = {cs, sn};
        s.half = half;
        return s;
    }
    static Shape2D Circle(Vector2 center, float radius) {
        Shape2D s;
        s.kind = Kind::Circle;
        s.center = center;
        s.radius = radius;
        return s;
    }
    // A collider's shape (box: full size; circle: radius in dims.x) on an object at `position`,
    // turned by the angle whose cosine and sine are given, and scaled.
    static Shape2D Place(Kind kind, Vector2 offset, Vector2 dims, Vector2 position, float cs, float sn, Vector2 scale) {
        Vector2 o{offset.x * scale.x, offset.y * scale.y};
        Vector2 c = position + Vector2{cs * o.x - sn * o.y, sn * o.x + cs * o.y};
        if (kind == Kind::Circle)
            return Circle(c, std::fabs(dims.x) * std::fmax(std::fabs(scale.x), std::fabs(scale.y)));
        return Box(c, {std::fabs(dims.x * scale.x) * 0.5f, std::fabs(dims.y * scale.y) * 0.5f}, cs, sn);
    }

    Bounds2D bounds() const {
        Vector2 e;
        if (kind == Kind::Circle) {
            e = {radius, radius};
        } else {
            float ac = std::fabs(axis.x), as = std::fabs(axis.y);
            e = {ac * half.x + as * half.y, as * half.x + ac * half.y};
        }
        return {center - e, center + e};
    }
    bool Contains(Vector2 p) const;
    bool OverlapsCircle(Vector2 c, float r) const;
    // Distance along a unit direction to the first point of the shape within maxDistance; a start inside
    // hits at 0 with the normal facing back along the ray.
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) const;

    static bool Overlap(const Shape2D& a, const Shape2D& b) {
        if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
            float r = a.radius + b.radius;
            return (b.center - a.center).sqrMagnitude() <= r * r;
        }
        if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxesOverlap(a, b);
        const Shape2D& box = a.kind == Kind::Box ? a : b;
        const Shape2D& circle = a.kind == Kind::Box ? b : a;
        Vector2 d = circle.center - box.center;
        float dx = std::fabs(d.x * box.axis.x + d.y * box.axis.y) - box.half.x;
        float dy = std::fabs(d.y * box.axis.x - d.x * box.axis.y) - box.half.y;
        // How far outside the box on each axis (0 inside, NaN too), both at once by a mask in one
        // vector register: written as a choice per axis, the compiler branches to skip a square, and
        // whether a shot is beside a box or over it is a coin toss.
        using Four = float __attribute__((vector_size(16)));
        Four out = {dx, dy, 0, 0};
        out = out > Four{} ? out : Four{};
        out *= out;
        return out[0] + out[1] <= circle.radius * circle.radius;
    }
    static bool BoxesOverlap(const Shape2D& a, const Shape2D& b);
    // Only meaningful for shapes that overlap.
    static ContactPoint2D Contact(const Shape2D& a, const Shape2D& b);
};

}  // namespace engine
