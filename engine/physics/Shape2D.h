#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"

namespace engine {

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

    static Shape2D Box(Vector2 center, Vector2 half, float cs, float sn);
    static Shape2D Circle(Vector2 center, float radius);
    // A collider's shape (box: full size; circle: radius in dims.x) on an object at `position`,
    // turned by the angle whose cosine and sine are given, and scaled.
    static Shape2D Place(Kind kind, Vector2 offset, Vector2 dims, Vector2 position, float cs, float sn,
                         Vector2 scale);

    Bounds2D bounds() const;
    bool Contains(Vector2 p) const;
    bool OverlapsCircle(Vector2 c, float r) const;
    // Distance along a unit direction to the first point of the shape within maxDistance; a start inside
    // hits at 0 with the normal facing back along the ray.
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) const;

    static bool Overlap(const Shape2D& a, const Shape2D& b);
    // Only meaningful for shapes that overlap.
    static ContactPoint2D Contact(const Shape2D& a, const Shape2D& b);
};

}  // namespace engine
