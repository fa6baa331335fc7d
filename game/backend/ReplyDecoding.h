#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/backend/BackendRequest.h"
#include "game/backend/CipherConfig.h"

namespace game::backend {

// The body opened with the chain of the request's kind; a session reply with the key the
// request was sealed with, not whatever key is stored by the time it arrives.
std::optional<std::string> DecodeReply(const CipherConfig& config, const BackendRequest& request,
                                       std::string_view body);

// True only for kinds with the forced-exit check whose decoded reply is ForcedExitReply.
bool IsForcedExit(RequestKind kind, const std::optional<std::string>& decoded);

}  // namespace game::backend
