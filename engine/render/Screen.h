#pragma once

namespace engine::Screen {

// The logical screen every output draws at, in pixels: portrait, letterboxed in a window.
inline constexpr int width = 540;
inline constexpr int height = 960;

}  // namespace engine::Screen
