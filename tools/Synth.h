#pragma once

#include <vector>

#include "tools/SoundDescription.h"

namespace sfx {

// Renders a description to mono samples in [-1, 1], length x rate of them.
std::vector<float> Render(const SoundDescription& d);

}  // namespace sfx
