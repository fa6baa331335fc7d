#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

// Input events at times of unscaled seconds since the engine started, from a JSON list:
//   [{"t": 0.5, "down": [270, 200]}, {"t": 0.6, "move": [300, 220]}, {"t": 1.0, "up": [300, 220]},
//    {"t": 2.0, "drag": {"from": [270, 200], "to": [400, 600], "seconds": 1.5}},
//    {"t": 4.0, "down": [10, 10], "button": 1}, {"t": 5.0, "text": "abc"},
//    {"t": 6.0, "keyDown": "Escape"}, {"t": 6.1, "keyUp": "Escape"},
//    {"t": 7.0, "stick": [0.5, -1]}, {"t": 8.0, "focusLost": true}, {"t": 9.0, "wheel": -1.5}]
// A drag is a down, a move every 0.02 s along the straight line and an up at its end; a text is
// typed as the keyboard types it (to the focused input field); a key is pressed and let go (by
// its KeyCode name); a stick is a gamepad's stick deflected so far (x right, y up, each -1 to 1,
// until the next stick event); focusLost is the window losing the keyboard and the pointer; a
// wheel turns the mouse wheel by notches (positive away from the user) where the pointer is.
struct InputScript {
    enum class Kind { Pointer, Text, Key, Stick, FocusLost, Wheel };
    struct Event {
        double t = 0;
        Kind kind = Kind::Pointer;
        int button = 0;
        PointerPhase phase = PointerPhase::Down;  // a key's is Down or Up
        Vector2 position{};                       // a pointer's, or a stick's deflection
        std::string text;                         // typed text
        KeyCode key = KeyCode::Escape;
        float wheel = 0;  // a wheel turn, in notches
    };
    std::vector<Event> events;  // by time; equal times keep their order

    static InputScript Load(const std::filesystem::path& path);  // throws DataError
    static InputScript Parse(const std::string& text, const std::string& file);
    // The script's JSON text, one event a line, that Parse reads back to the same events; times
    // keep every bit of their double.
    std::string Dump() const;
};

}  // namespace engine
