#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

// A rasterised picture from assets/sprites with its placement in world units.
struct Sprite {
    std::string name;
    std::shared_ptr<const Bitmap> image;  // at its own pixel size
    std::filesystem::path source;         // the SVG it came from, for a finer picture
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};  // of the picture, (0, 0) bottom-left

    Vector2 size() const { return {float(image->width) / pixelsPerUnit, float(image->height) / pixelsPerUnit}; }
};

}  // namespace engine
