#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/backend/CipherConfig.h"

// The decode chains of reply bodies. A layer that fails makes the whole chain nullopt.
namespace game::backend {

// DecryptDefault(r).
std::optional<std::string> OpenIdentityReply(const CipherConfig& config, std::string_view r);
// Decrypt(DecryptDefault(Decrypt(DecryptDefault(DecryptDefault(r)), k)), k), k being the key the
// request was built with; nullopt without a key.
std::optional<std::string> OpenSessionReply(const CipherConfig& config, const std::optional<std::string>& sessionKey,
                                            std::string_view r);
// DecryptDefault(Decrypt(DecryptDefault(Decrypt(DecryptDefault(r), FixedReplyKey)), DefaultKey)).
std::optional<std::string> OpenFixedReply(const CipherConfig& config, std::string_view r);

}  // namespace game::backend
