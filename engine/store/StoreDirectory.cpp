#include "engine/store/StoreDirectory.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/settings/SettingKeys.h"

namespace engine {

std::filesystem::path StoreDirectory(const Settings& settings) {
    if (auto dir = settings.Text(setting_keys::kStoreDir); dir && !dir->empty()) return std::filesystem::path(*dir);
    // A relative XDG_DATA_HOME is invalid and ignored, as the base directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / "lanewing";
    }
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        return std::filesystem::path(home) / ".local/share/lanewing";
    }
    throw std::runtime_error("store: no store folder: set storeDir, LANEWING_DATA_DIR, XDG_DATA_HOME or HOME");
}

}  // namespace engine
