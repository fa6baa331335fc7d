/*
 * Holds the UI's fixed strings: message endings for failed lookups, and the caret and password
 * mask characters.
 */
#pragma once

namespace engine::texts::ui {

inline constexpr const char* kNoComponent = "has no component";
inline constexpr const char* kNoMethod = "has no method";
inline constexpr const char* kUnknownType = "unknown component type";
inline constexpr const char* kCaret = "|";
inline constexpr const char* kPasswordMask = "*";

}  // namespace engine::texts::ui
