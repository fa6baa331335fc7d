#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

// RFC 4648 standard alphabet with '=' padding, no line breaks.
std::string Base64Encode(std::span<const std::uint8_t> data);

// Strict: a character outside the alphabet, a length that is not a multiple of 4,
// misplaced padding or non-zero bits under the padding give nullopt.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace engine::crypto
