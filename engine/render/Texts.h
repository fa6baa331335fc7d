/*
 * Holds wording for the window and the log messages, plus one property name, as inline constants
 * that need no separate definition.
 */
#pragma once

namespace engine::texts {

inline constexpr const char* kWindowTitle = "Lanewing";
inline constexpr const char* kWindowRenderer = "Window renderer";
inline constexpr const char* kMainTextureProperty = "_MainTex";

// The sprite library appends the quoted name and the reason, so this ends without punctuation.
inline constexpr const char* kSpriteFailed = "Sprite unavailable";
inline constexpr const char* kTextureFailed = "Texture unavailable";
inline constexpr const char* kFontsUnavailable = "Fonts unavailable";
inline constexpr const char* kFontFailed = "Font unavailable:";
inline constexpr const char* kCaptureFailed = "Capture frame not written";
inline constexpr const char* kUrlRefused = "OpenURL refused a non-web address";
inline constexpr const char* kUrlFailed = "OpenURL could not start the browser";
inline constexpr const char* kNoTextureProperty = "no texture property";

}  // namespace engine::texts
