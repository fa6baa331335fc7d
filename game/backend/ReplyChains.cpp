#include "game/backend/ReplyChains.h"

#include "game/backend/StringCipher.h"

namespace game::backend {

namespace {

// One layer of a chain: passes a failure on.
std::optional<std::string> Layer(const StringCipher& cipher, const std::optional<std::string>& text,
                                 std::string_view key) {
    if (!text) return std::nullopt;
    return cipher.Decrypt(*text, key);
}

}  // namespace

std::optional<std::string> OpenIdentityReply(const CipherConfig& config, std::string_view r) {
    return StringCipher(config).DecryptDefault(r);
}

std::optional<std::string> OpenSessionReply(const CipherConfig& config, const std::optional<std::string>& sessionKey,
                                            std::string_view r) {
    if (!sessionKey) return std::nullopt;
    const StringCipher cipher(config);
    const std::string_view def = config.DefaultKey;
    auto text = cipher.DecryptDefault(r);
    text = Layer(cipher, text, def);
    text = Layer(cipher, text, *sessionKey);
    text = Layer(cipher, text, def);
    return Layer(cipher, text, *sessionKey);
}

std::optional<std::string> OpenFixedReply(const CipherConfig& config, std::string_view r) {
    const StringCipher cipher(config);
    const std::string_view def = config.DefaultKey;
    auto text = cipher.DecryptDefault(r);
    text = Layer(cipher, text, config.FixedReplyKey);
    text = Layer(cipher, text, def);
    text = Layer(cipher, text, def);
    return Layer(cipher, text, def);
}

}  // namespace game::backend
