#pragma once

namespace app::texts {

// The window's size, position and fullscreen state, in the data folder.
inline constexpr const char* kWindowStateFile = "window.json";
inline constexpr const char* kWindowStateUnreadable = "Window: the saved place is unreadable, opening at the default:";
inline constexpr const char* kWindowStateUnsaved = "Window: the place is not saved:";
inline constexpr const char* kFullscreenRefused = "Window: fullscreen refused:";
inline constexpr const char* kNoGamepads = "Gamepads unavailable:";

}  // namespace app::texts
