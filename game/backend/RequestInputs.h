#pragma once

#include <string>

#include "game/backend/SessionSnapshot.h"

namespace game::backend {

// What every request builder reads from the store, read once at the moment of building.
struct RequestInputs {
    std::string base;        // DecryptDefault of the stored base address ("" when it does not decrypt)
    std::string storedId;    // as stored, never decrypted by the client
    std::string storedName;  // as stored
    SessionSnapshot session;
};

}  // namespace game::backend
