#pragma once

#include <optional>
#include <string>

namespace game::backend {

// A reply that arrived: the decoded text (nullopt when the body does not decode) and the body
// as it came, which the identity reply stores as it is.
struct BackendReply {
    std::optional<std::string> decoded;
    std::string body;
};

}  // namespace game::backend
