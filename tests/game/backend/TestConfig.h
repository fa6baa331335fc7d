#pragma once

#include "game/backend/CipherConfig.h"

namespace game::backend::testing {

// Fixed keys of the golden vectors (computed with the openssl command line, not this code).
inline CipherConfig GoldenConfig() { return CipherConfig{"K3y!ab12", "iv-87654", "Fx9#rep1"}; }
inline constexpr const char* GoldenSessionKey = "S3ss!on7";

}  // namespace game::backend::testing
