#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

// Rasterises an SVG file at its own size times `scale`; on failure returns nothing and says why.
std::optional<Bitmap> RasteriseSvg(const std::filesystem::path& file, float scale, std::string& error);

}  // namespace engine
