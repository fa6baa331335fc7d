#pragma once

#include <filesystem>

#include "engine/settings/Settings.h"

namespace engine {

// Where the device stores live: setting `storeDir` (environment LANEWING_DATA_DIR), else
// $XDG_DATA_HOME/lanewing, else ~/.local/share/lanewing. Throws std::runtime_error when
// none of these can be worked out.
std::filesystem::path StoreDirectory(const Settings& settings);

}  // namespace engine
