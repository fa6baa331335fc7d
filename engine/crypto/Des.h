#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

enum class CipherError { None, EmptyInput, BadKeySize, BadLength, BadPadding, BadBase64 };

struct DecryptResult {
    std::optional<Bytes> bytes;
    CipherError error = CipherError::None;
    bool ok() const { return bytes.has_value(); }
};

struct EncryptResult {
    std::optional<Bytes> bytes;
    CipherError error = CipherError::None;
    bool ok() const { return bytes.has_value(); }
};

inline constexpr std::size_t kDesBlockSize = 8;

// DES in CBC mode with PKCS7 padding. Key and iv must be 8 bytes each (BadKeySize otherwise).
// Any 8 bytes are a key: parity bits are ignored and weak keys are accepted.
EncryptResult DesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                            std::span<const std::uint8_t> plain);

// Failures are values: BadKeySize, EmptyInput, BadLength (not whole blocks), BadPadding.
DecryptResult DesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                            std::span<const std::uint8_t> cipher);

}  // namespace engine::crypto
