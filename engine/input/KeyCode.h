#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// The keys the engine passes on, by what they do rather than where they sit: Return is either
// Enter key, Alt either Alt key, and W, A, S, D are the four letter keys where a QWERTY keyboard
// has them (the left hand's arrows on any layout). A gamepad's buttons come as the keys they
// stand for (the d-pad as the arrows, A as Return, B as Escape).
enum class KeyCode {
    Escape,
    Return,
    Backspace,
    Tab,
    Space,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    W,
    A,
    S,
    D,
    Alt,
    F11
};
inline constexpr std::size_t kKeyCodeCount = 15;

// The names scripts use ("Escape", "UpArrow", "W", ...); nothing for any other text.
std::optional<KeyCode> KeyCodeNamed(std::string_view name);
std::string_view NameOf(KeyCode key);

}  // namespace engine
