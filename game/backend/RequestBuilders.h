#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/backend/BackendRequest.h"
#include "game/backend/CipherConfig.h"
#include "game/backend/RequestInputs.h"
#include "game/backend/RequestKind.h"
#include "game/backend/RequestValues.h"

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

// A session request's own values, each set at its position among the request's values (the
// kind's `..._value` table); the kind says how many there are.
class OwnValues {
public:
    explicit OwnValues(RequestKind kind) : values_(Describe(kind).values - session_value::FirstOwn) {}
    // Throws std::out_of_range for a position that is not one of the sender's own.
    std::string& operator[](std::size_t position) { return values_.at(position - session_value::FirstOwn); }
    operator std::span<const std::string>() const { return values_; }

private:
    std::vector<std::string> values_;
};

}  // namespace game::backend
