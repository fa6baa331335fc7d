/*
 * Builds a session snapshot by decrypting the stored session value.
 */
#include "game/backend/SessionSnapshot.h"

#include "game/backend/StringCipher.h"

namespace game::backend {

SessionSnapshot SessionSnapshot::FromStored(const CipherConfig& config, std::string storedValue) {
    // Must run before the move below, which gives storedValue away.
    auto key = StringCipher(config).DecryptDefault(storedValue);
    return SessionSnapshot{std::move(storedValue), std::move(key)};
}

}  // namespace game::backend
