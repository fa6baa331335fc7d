/*
 * Turns text into Base64-carried DES-CBC ciphertext and back; the default variants pass key_ to
 * the general ones. Encryption reports failure by throwing, decryption by nullopt, so callers can
 * treat an unreadable stored value as an ordinary case.
 */
#include "game/backend/StringCipher.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/Bytes.h"
#include "engine/crypto/Des.h"
#include "engine/crypto/Utf8.h"
#include "game/backend/BackendError.h"
#include "game/backend/Texts.h"

namespace game::backend {

namespace crypto = engine::crypto;

StringCipher::StringCipher(const CipherConfig& config) : key_(config.DefaultKey), iv_(config.DefaultIV) {}

std::string StringCipher::EncryptDefault(std::string_view plain) const { return Encrypt(plain, key_); }

std::string StringCipher::Encrypt(std::string_view plain, std::string_view key) const {
    const auto keyBytes = crypto::ToBytes(key);
    // The configured vector is used with every key, including one passed in, so both sides must
    // share it.
    const auto ivBytes = crypto::ToBytes(iv_);
    const auto plainBytes = crypto::ToBytes(plain);
    auto result = crypto::DesCbcEncrypt(keyBytes, ivBytes, plainBytes);
    if (!result.ok() || !result.bytes) {
        if (result.error == crypto::CipherError::BadKeySize) throw BackendError(std::string(BadKeyError));
        throw BackendError(std::string(EncryptError));
    }
    return crypto::Base64Encode(*result.bytes);
}

std::optional<std::string> StringCipher::DecryptDefault(std::string_view base64) const { return Decrypt(base64, key_); }

std::optional<std::string> StringCipher::Decrypt(std::string_view base64, std::string_view key) const {
    auto cipher = crypto::Base64Decode(base64);
    if (!cipher) return std::nullopt;
    const auto keyBytes = crypto::ToBytes(key);
    const auto ivBytes = crypto::ToBytes(iv_);
    auto result = crypto::DesCbcDecrypt(keyBytes, ivBytes, *cipher);
    // A wrong key usually shows only as broken padding, so a returned text does not prove that the
    // key was right.
    if (!result.ok() || !result.bytes) return std::nullopt;
    return crypto::DecodeUtf8(*result.bytes);
}

}  // namespace game::backend
