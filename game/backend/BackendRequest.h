#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/backend/RequestKind.h"

namespace game::backend {

// One exchange's address, its loggable form and the session key its values were sealed with.
class BackendRequest {
public:
    // Values are placed as they are, without escaping. Throws BackendError when the number of
    // values does not fit the kind.
    BackendRequest(RequestKind kind, std::string_view base, std::span<const std::string> values,
                   std::optional<std::string> sessionKey = std::nullopt);

    RequestKind Kind() const { return kind_; }
    const std::string& Address() const { return address_; }
    // The base address and the fixed pieces only: what the log may show.
    const std::string& LogAddress() const { return logAddress_; }
    const std::optional<std::string>& SessionKey() const { return sessionKey_; }

private:
    RequestKind kind_;
    std::string address_;
    std::string logAddress_;
    std::optional<std::string> sessionKey_;
};

}  // namespace game::backend
