#include "server/ProtocolCodec.h"

#include "game/backend/StringCipher.h"

namespace server {

using game::backend::StringCipher;

std::string SealSessionReply(const CipherConfig& config, std::string_view key, std::string_view plain) {
    const StringCipher c(config);
    return c.EncryptDefault(c.EncryptDefault(c.Encrypt(c.EncryptDefault(c.Encrypt(plain, key)), key)));
}

std::string SealFixedReply(const CipherConfig& config, std::string_view plain) {
    const StringCipher c(config);
    return c.EncryptDefault(
        c.Encrypt(c.EncryptDefault(c.EncryptDefault(c.EncryptDefault(plain))), config.FixedReplyKey));
}

std::string SealIdentityReply(const CipherConfig& config, std::string_view key) {
    return StringCipher(config).EncryptDefault(key);
}

std::optional<std::string> OpenTripleForm(const CipherConfig& config, std::string_view value) {
    const StringCipher c(config);
    auto text = c.DecryptDefault(value);
    if (text) text = c.DecryptDefault(*text);
    if (text) text = c.DecryptDefault(*text);
    return text;
}

std::optional<std::string> OpenSealValue(const CipherConfig& config, std::string_view key, std::string_view value) {
    auto inner = OpenTripleForm(config, value);
    if (!inner) return std::nullopt;
    return StringCipher(config).Decrypt(*inner, key);
}

std::optional<std::string> OpenSealPlainValue(const CipherConfig& config, std::string_view key,
                                              std::string_view value) {
    auto stored = OpenSealValue(config, key, value);
    if (!stored) return std::nullopt;
    return StringCipher(config).DecryptDefault(*stored);
}

}  // namespace server
