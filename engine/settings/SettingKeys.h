#pragma once

#include <string_view>

namespace engine::setting_keys {

// Keys the engine's own services read; game subsystems keep theirs in their Texts.h.
inline constexpr std::string_view kStoreDir = "storeDir";
inline constexpr std::string_view kStoreKey = "storeKey";
inline constexpr std::string_view kHttpConnectTimeoutMs = "httpConnectTimeoutMs";
inline constexpr std::string_view kHttpTimeoutMs = "httpTimeoutMs";
inline constexpr std::string_view kHttpMaxReplyBytes = "httpMaxReplyBytes";

}  // namespace engine::setting_keys
