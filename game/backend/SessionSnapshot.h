#pragma once

#include <optional>
#include <string>

#include "game/backend/CipherConfig.h"

namespace game::backend {

// The stored session value and the key it holds, taken once when a request is built. The reply
// of that request is opened with this key, whatever another reply stores in between.
struct SessionSnapshot {
    std::string sessionValue;               // as stored: EncryptDefault(SessionKey)
    std::optional<std::string> SessionKey;  // nullopt when the stored value does not decrypt

    static SessionSnapshot FromStored(const CipherConfig& config, std::string storedValue);
};

}  // namespace game::backend
