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

// Keys of mojianGaiPool; the shot keys are also the names of the shots fired with them.
inline constexpr std::string_view FhlyShotKey = "mojianGai";
inline constexpr std::string_view FhlyMaxShotKey = "mojianGaiMax";
inline constexpr std::string_view FhlyHitKey = "mojianGaiHit";
inline constexpr std::string_view FhlyMaxHitKey = "mojianGaiMaxHit";
// Method called by name when a hit effect's time is up.
inline constexpr std::string_view TimedDespawnMethod = "huishou";

// Keys of mzhd5Pool, one per power level; the burst routines and the shot's detach, called by name.
inline constexpr std::string_view MzhdShotKey1 = "huandie1";
inline constexpr std::string_view MzhdShotKey2 = "huandie2";
inline constexpr std::string_view MzhdShotKey3 = "huandie3";
inline constexpr std::string_view MzhdShotKey4 = "huandie4";
inline constexpr std::string_view MzhdShotKey5 = "huandie5";
inline constexpr std::string_view MzhdRoutine1 = "B1";
inline constexpr std::string_view MzhdRoutine2 = "B2";
inline constexpr std::string_view MzhdRoutine3 = "B3";
inline constexpr std::string_view MzhdRoutine4 = "B4";
inline constexpr std::string_view MzhdRoutine5 = "B5";
inline constexpr std::string_view HuandieDetachMethod = "ycstart";

// Keys of cyyl5Pool and the cyyl5Control routines called by name.
inline constexpr std::string_view CyylShotKey1 = "cyyl1";
inline constexpr std::string_view CyylShotKey2 = "cyyl2";
inline constexpr std::string_view CyylShotKey3 = "cyyl3";
inline constexpr std::string_view CyylShotKey4 = "cyyl4";
inline constexpr std::string_view CyylShotKey5 = "cyyl5";
inline constexpr std::string_view CyylSprayKey = "cyylSpray";
inline constexpr std::string_view CyylSidePairKey = "cyylSide";
inline constexpr std::string_view CyylRowRoutine1 = "B11";
inline constexpr std::string_view CyylRowRoutine2 = "B12";
inline constexpr std::string_view CyylRowRoutine3 = "B13";
inline constexpr std::string_view CyylRowRoutine4 = "B14";
inline constexpr std::string_view CyylSweepRoutine = "B4";
inline constexpr std::string_view CyylMirrorSweepRoutine = "B5";
inline constexpr std::string_view CyylSidePairRoutine = "B6";
inline constexpr std::string_view CyylFanRoutine = "B7";
inline constexpr std::string_view CyylMirrorFanRoutine = "B8";

// Keys of zhzxPool and the zhzxControl fans called by name.
inline constexpr std::string_view ZhzxCentreKey = "mojian";
inline constexpr std::string_view ZhzxSideKey = "mojianSide";
inline constexpr std::string_view ZhzxMaxCentreKey = "mojianMax";
inline constexpr std::string_view ZhzxMaxSideKey = "mojianMaxSide";
inline constexpr std::string_view ZhzxFanRoutine1 = "B1";
inline constexpr std::string_view ZhzxFanRoutine2 = "B2";
inline constexpr std::string_view ZhzxFanRoutine3 = "B3";
inline constexpr std::string_view ZhzxFanRoutine4 = "B4";

// Keys of qlhfPool, one shot per power level and the hit effect.
inline constexpr std::string_view QlhfShotKey1 = "qlhf1";
inline constexpr std::string_view QlhfShotKey2 = "qlhf2";
inline constexpr std::string_view QlhfShotKey3 = "qlhf3";
inline constexpr std::string_view QlhfShotKey4 = "qlhf4";
inline constexpr std::string_view QlhfShotKey5 = "qlhf5";
inline constexpr std::string_view QlhfHitKey = "qlhfHit";

// Keys of zyhjPool and the sssy5Control bursts called by name.
inline constexpr std::string_view SssyStreamKey = "zyhjStream";
inline constexpr std::string_view SssyPiercingStreamKey = "zyhjPiercing";
inline constexpr std::string_view SssyBurstKey = "zyhjBurst";
inline constexpr std::string_view SssyFanKey = "zyhjFan";
inline constexpr std::string_view SssyBurstRoutine1 = "BNorSg1";
inline constexpr std::string_view SssyBurstRoutine2 = "BNorSg2";
inline constexpr std::string_view SssyBurstRoutine3 = "BNorSg3";

// Keys of wxlyPool and the lines its first two volleys log.
inline constexpr std::string_view WxlyShotKey = "wxly";
inline constexpr std::string_view WxlyPowerShotKey = "wxlyPower";
inline constexpr std::string_view WxlySparkKey = "wxlySpark";
inline constexpr std::string_view WxlyMaxSparkKey = "wxlyMaxSpark";
inline constexpr std::string_view WxlyLevel1Log = "wxly volley, level 1";
inline constexpr std::string_view WxlyLevel2Log = "wxly volley, level 2";

// Keys of yyhl5Pool, one per power level.
inline constexpr std::string_view YyhlShotKey1 = "yyhl1";
inline constexpr std::string_view YyhlShotKey2 = "yyhl2";
inline constexpr std::string_view YyhlShotKey3 = "yyhl3";
inline constexpr std::string_view YyhlShotKey4 = "yyhl4";
inline constexpr std::string_view YyhlShotKey5 = "yyhl5";

// Log lines.
inline constexpr std::string_view BlockedHitLog = "hit blocked: ";
inline constexpr std::string_view BlockedContactLog = "contact blocked: ";
inline constexpr std::string_view MaxEndLog = "full power ended";
inline constexpr std::string_view LoginFailedLog = "stand-in login got no session";

}  // namespace game::planes
