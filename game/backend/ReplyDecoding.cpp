#include "game/backend/ReplyDecoding.h"

#include "game/backend/ReplyChains.h"
#include "game/backend/Texts.h"

namespace game::backend {

std::optional<std::string> DecodeReply(const CipherConfig& config, const BackendRequest& request,
                                       std::string_view body) {
    switch (Describe(request.Kind()).chain) {
        case ReplyChain::Identity: return OpenIdentityReply(config, body);
        case ReplyChain::Session: return OpenSessionReply(config, request.SessionKey(), body);
        case ReplyChain::Fixed: return OpenFixedReply(config, body);
    }
    return std::nullopt;
}

bool IsForcedExit(RequestKind kind, const std::optional<std::string>& decoded) {
    return Describe(kind).forcedExitCheck && decoded && *decoded == ForcedExitReply;
}

}  // namespace game::backend
