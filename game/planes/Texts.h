#pragma once

#include <string_view>

// Every text of the planes that is compared, stored or logged, one per role. Tags and the
// full-power triggers are the battle core's (game/battle/Texts.h).
namespace game::planes {

// Animator trigger of the hit flash.
inline constexpr std::string_view HitFlashTrigger = "HitFlash";

// Method called by name one second after a hit.
inline constexpr std::string_view ShanshuoMethod = "shanshuo";

// Keys of zhanjiPool.
inline constexpr std::string_view ZhanjiShotKey1 = "zhanji1";
inline constexpr std::string_view ZhanjiShotKey2 = "zhanji2";
inline constexpr std::string_view ZhanjiShotKey3 = "zhanji3";
inline constexpr std::string_view ZhanjiShotKey4 = "zhanji4";
inline constexpr std::string_view ZhanjiShotKey5 = "zhanji5";
inline constexpr std::string_view ZhanjiHitKey = "zhanjiHit";

// Log lines.
inline constexpr std::string_view BlockedHitLog = "hit blocked: ";
inline constexpr std::string_view BlockedContactLog = "contact blocked: ";
inline constexpr std::string_view MaxEndLog = "full power ended";

}  // namespace game::planes
