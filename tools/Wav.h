#pragma once

#include <span>
#include <string>

namespace sfx {

// Writes 16-bit mono PCM; the file appears whole or not at all. Throws std::runtime_error.
void WriteWav(const std::string& path, std::span<const float> samples, int rate);

}  // namespace sfx
