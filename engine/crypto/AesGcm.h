#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

inline constexpr std::size_t kAesGcmKeySize = 32;
inline constexpr std::size_t kAesGcmNonceSize = 12;
inline constexpr std::size_t kAesGcmTagSize = 16;

// AES-256-GCM. The sealed form is nonce || ciphertext || tag with a fresh random nonce.
// `associated` is authenticated but not stored. nullopt when the key is not 32 bytes or
// no random bytes could be had.
std::optional<Bytes> AesGcmSeal(std::span<const std::uint8_t> key, std::span<const std::uint8_t> associated,
                                std::span<const std::uint8_t> plain);

// nullopt for a wrong key, a tampered or truncated text, or other associated data.
std::optional<Bytes> AesGcmOpen(std::span<const std::uint8_t> key, std::span<const std::uint8_t> associated,
                                std::span<const std::uint8_t> sealed);

// Fills `out` from the kernel's random source; false if it could not.
bool FillRandom(std::span<std::uint8_t> out);

}  // namespace engine::crypto
