#pragma once

#include <filesystem>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

// Writes the bitmap as an RGBA PNG; false with a reason when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const Bitmap& image, std::string& error);

}  // namespace engine
