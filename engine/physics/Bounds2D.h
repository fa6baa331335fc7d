#pragma once

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box in world units.
struct Bounds2D {
    Vector2 min{};
    Vector2 max{};

    constexpr Vector2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    constexpr Vector2 size() const { return {max.x - min.x, max.y - min.y}; }
    constexpr Vector2 extents() const { return size() * 0.5f; }
    // Edges count as inside.
    constexpr bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Intersects(const Bounds2D& o) const {
        // Without branches: the outcome is rarely predictable.
        return (min.x <= o.max.x) & (o.min.x <= max.x) & (min.y <= o.max.y) & (o.min.y <= max.y);
    }
    bool operator==(const Bounds2D&) const = default;
};

}  // namespace engine
