#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/backend/CipherConfig.h"

// The backend's side of the value forms and reply chains: each undoes or mirrors one of
// game/backend's, with the same string cipher.
namespace server {

using game::backend::CipherConfig;

// Bodies the client opens with OpenSessionReply, OpenFixedReply and the identity chain.
std::string SealSessionReply(const CipherConfig& config, std::string_view key, std::string_view plain);
std::string SealFixedReply(const CipherConfig& config, std::string_view plain);
std::string SealIdentityReply(const CipherConfig& config, std::string_view key);

// DecryptDefault three times: the stored text inside a triple form or a session value.
std::optional<std::string> OpenTripleForm(const CipherConfig& config, std::string_view value);
// The stored text inside a SealValue sealed with key.
std::optional<std::string> OpenSealValue(const CipherConfig& config, std::string_view key, std::string_view value);
// The plain text inside a SealPlainValue sealed with key.
std::optional<std::string> OpenSealPlainValue(const CipherConfig& config, std::string_view key, std::string_view value);

}  // namespace server
