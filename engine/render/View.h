#pragma once

#include "engine/core/Math.h"

namespace engine {

// What an orthographic camera sees, mapped onto an output of width x height pixels (y down).
struct View {
    Vector2 center;
    float halfHeight = 5;
    float width = 540;
    float height = 960;

    float pixelsPerUnit() const { return height / (2 * halfHeight); }
    Vector2 ToPixels(Vector3 world) const {
        float ppu = pixelsPerUnit();
        return {(world.x - center.x) * ppu + width * 0.5f, height * 0.5f - (world.y - center.y) * ppu};
    }
};

}  // namespace engine
