#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// The keys the engine passes on, by what they do rather than where they sit.
enum class KeyCode { Escape, Return, Backspace, Tab, Space, UpArrow, DownArrow, LeftArrow, RightArrow };
inline constexpr std::size_t kKeyCodeCount = 9;

// The names scripts use ("Escape", "UpArrow", ...); nothing for any other text.
std::optional<KeyCode> KeyCodeNamed(std::string_view name);
std::string_view NameOf(KeyCode key);

}  // namespace engine
