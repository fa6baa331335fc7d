#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/backend/CipherConfig.h"

namespace game::backend {

// DES-CBC with PKCS7 over UTF-8 text, carried as standard Base64. Stateless apart from the
// configured default key and vector; cheap to make per request.
class StringCipher {
public:
    explicit StringCipher(const CipherConfig& config);

    // Throws BackendError when the key is not 8 bytes.
    std::string EncryptDefault(std::string_view plain) const;
    std::string Encrypt(std::string_view plain, std::string_view key) const;

    // Never throw: any failure (bad Base64, length, padding or key size) gives nullopt.
    std::optional<std::string> DecryptDefault(std::string_view base64) const;
    std::optional<std::string> Decrypt(std::string_view base64, std::string_view key) const;

private:
    std::string key_;
    std::string iv_;
};

}  // namespace game::backend
