#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/backend/BackendRequest.h"
#include "game/backend/CipherConfig.h"
#include "game/backend/RequestInputs.h"

// Builders of the request kinds. Those that seal a value throw BackendError without a usable
// session key, so nothing is sent.
namespace game::backend {

// The stored id and name as they are; no session needed.
BackendRequest MakeIdentityRequest(const RequestInputs& in);

// Version check, announcements or unlock gate: SealPlainValue of operation, id text and name
// text around the session value.
BackendRequest MakeOperationRequest(RequestKind kind, const CipherConfig& config, const RequestInputs& in,
                                    std::string_view operation, std::string_view idText, std::string_view nameText);

BackendRequest MakeProfileRequest(const CipherConfig& config, const RequestInputs& in);
BackendRequest MakeLoadoutDownloadRequest(const CipherConfig& config, const RequestInputs& in);

// A session request of the menus: SealValue of the stored id and name, the session value, then
// the sender's own values, already in their forms.
BackendRequest MakeSessionRequest(RequestKind kind, const CipherConfig& config, const RequestInputs& in,
                                  std::span<const std::string> ownValues);

}  // namespace game::backend
