#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine::crypto {

// Valid UTF-8 comes back unchanged; each maximal ill-formed subsequence becomes one U+FFFD.
std::string DecodeUtf8(std::span<const std::uint8_t> bytes);

}  // namespace engine::crypto
