#pragma once

#include <string>

namespace engine {
class Settings;
}

namespace game::backend {

// The three configured cipher texts shared with the backend; read from the settings, never logged.
struct CipherConfig {
    std::string DefaultKey;
    std::string DefaultIV;
    std::string FixedReplyKey;

    // Throws BackendError naming the first missing setting.
    static CipherConfig FromSettings(const engine::Settings& settings);
};

}  // namespace game::backend
