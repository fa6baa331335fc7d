#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;

// The text's bytes as they are (no transcoding).
Bytes ToBytes(std::string_view text);

}  // namespace engine::crypto
