#pragma once

#include <filesystem>

#include "engine/render/WindowOutput.h"

namespace engine {
class Log;
}

namespace app {

// The window's size, position and fullscreen state between runs, in window.json in the data
// folder: {"x": 100, "y": 40, "width": 540, "height": 960, "fullscreen": false}. No file: the
// defaults; a file that cannot be read: one warning and the defaults.
engine::WindowSettings LoadWindowSettings(const std::filesystem::path& file, engine::Log& log);
// Written whole or not at all (a new file renamed over the old one); a failure is one warning.
void SaveWindowSettings(const std::filesystem::path& file, const engine::WindowOutput& window, engine::Log& log);
// F11, or Return with Alt held, among this frame's keys (typed or scripted) toggles fullscreen;
// whether it did.
bool ToggleFullscreenOnKeys(engine::WindowOutput& window, engine::Log& log);

}  // namespace app
