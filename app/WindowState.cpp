/*
 * Keeps the window's place in a small JSON file and toggles fullscreen on the player's keys.
 * Loading takes the file as a whole or not at all: the first field that fails its check throws,
 * and the single catch answers with the defaults. Saving writes a neighbouring file and renames it
 * into place, so a run that dies while writing leaves the old file as it was.
 */
#include "app/WindowState.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/Texts.h"
#include "engine/core/Log.h"
#include "engine/input/InputService.h"

namespace app {

namespace {

// Positions may lie this far on either side of zero, since a monitor left of the main one has
// negative coordinates.
constexpr int kLargestSide = 1 << 15;

// Refuses 540.0 and "540" alike, as neither is a JSON integer. The value is compared as a long
// long before it is narrowed, so 5000000000 is found out of range instead of wrapping into some
// valid int.
int Whole(const nlohmann::json& j, const char* key, int lowest, int highest) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) throw std::runtime_error(std::string("no whole number ") + key);
    const auto v = it->get<long long>();
    if (v < lowest || v > highest) throw std::runtime_error(std::string(key) + " out of range");
    return int(v);
}

}  // namespace

engine::WindowSettings LoadWindowSettings(const std::filesystem::path& file, engine::Log& log) {
    engine::WindowSettings settings;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return settings;
    try {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // A failed open shows here. An empty file passes this test and is refused by the parser.
        if (!in) throw std::runtime_error("cannot read it");
        const nlohmann::json j = nlohmann::json::parse(text.str());
        if (!j.is_object()) throw std::runtime_error("not an object");
        const auto full = j.find("fullscreen");
        if (full == j.end() || !full->is_boolean()) throw std::runtime_error("no fullscreen flag");
        settings.placement = engine::WindowPlacement{
            Whole(j, "x", -kLargestSide, kLargestSide), Whole(j, "y", -kLargestSide, kLargestSide),
            Whole(j, "width", 1, kLargestSide), Whole(j, "height", 1, kLargestSide)};
        settings.fullscreen = full->get<bool>();
    } catch (const std::exception& e) {
        // The parser's messages name a byte, never the text.
        log.Write(std::string(texts::kWindowStateUnreadable) + " " + file.string() + ": " + e.what(),
                  engine::LogLevel::Warning);
        return engine::WindowSettings{};
    }
    return settings;
}

void SaveWindowSettings(const std::filesystem::path& file, const engine::WindowOutput& window, engine::Log& log) {
    const engine::WindowPlacement p = window.windowedPlacement();
    const nlohmann::json j = {
        {"x", p.x}, {"y", p.y}, {"width", p.width}, {"height", p.height}, {"fullscreen", window.fullscreen()}};
    std::filesystem::path fresh = file;
    fresh += ".new";
    std::error_code ec;
    {
        // The inner block closes the file before the rename.
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out << j.dump() << "\n";
        // Flushed by hand so that a late write error, such as a full disk, shows in the test
        // below; the destructor would swallow it.
        out.flush();
        if (!out) ec = std::make_error_code(std::errc::io_error);
    }
    if (!ec) std::filesystem::rename(fresh, file, ec);
    if (ec) {
        // This reuses `ec`, so the first error is gone by the time the warning is written.
        std::filesystem::remove(fresh, ec);
        log.Write(std::string(texts::kWindowStateUnsaved) + " " + file.string(), engine::LogLevel::Warning);
    }
}

bool ToggleFullscreenOnKeys(engine::WindowOutput& window, engine::Log& log) {
    const auto& input = engine::InputService::Get();
    const bool asked = input.KeyDown(engine::KeyCode::F11) ||
                       (input.KeyDown(engine::KeyCode::Return) && input.KeyHeld(engine::KeyCode::Alt));
    if (!asked) return false;
    // True only once the switch has worked, which is the main loop's cue to save the new state.
    if (window.SetFullscreen(!window.fullscreen())) return true;
    log.Write(std::string(texts::kFullscreenRefused) + " " + SDL_GetError(), engine::LogLevel::Warning);
    return false;
}

}  // namespace app
