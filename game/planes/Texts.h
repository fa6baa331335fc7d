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

// Keys of zclm5Pool: the beam objects (main beam by power level, four side beams) and their hit
// effects; the set-up run called by name; the line logged when a beam measures an enemy.
inline constexpr std::string_view MainLaserKey1 = "zclmMain1";
inline constexpr std::string_view MainLaserKey2 = "zclmMain2";
inline constexpr std::string_view MainLaserKey3 = "zclmMain3";
inline constexpr std::string_view MainLaserKey4 = "zclmMain4";
inline constexpr std::string_view MainLaserKey5 = "zclmMain5";
inline constexpr std::string_view SideLaserKey11 = "zclmSide11";
inline constexpr std::string_view SideLaserKey12 = "zclmSide12";
inline constexpr std::string_view SideLaserKey21 = "zclmSide21";
inline constexpr std::string_view SideLaserKey22 = "zclmSide22";
inline constexpr std::string_view MainLaserHitKey1 = "zclmMainHit1";
inline constexpr std::string_view MainLaserHitKey2 = "zclmMainHit2";
inline constexpr std::string_view MainLaserHitKey3 = "zclmMainHit3";
inline constexpr std::string_view MainLaserHitKey4 = "zclmMainHit4";
inline constexpr std::string_view MainLaserHitKey5 = "zclmMainHit5";
inline constexpr std::string_view SideLaserHitKey = "zclmSideHit";
inline constexpr std::string_view ZclmInitMethod = "init";
inline constexpr std::string_view LaserMeasuredLog = "laser measured an enemy";

// Keys of caijuePool: salvos and their sub-shots by power level, the three hit effects; the
// split called by name; the sub-shots' labels.
inline constexpr std::string_view SalvoKey1 = "caijue1";
inline constexpr std::string_view SalvoKey2 = "caijue2";
inline constexpr std::string_view SalvoKey3 = "caijue3";
inline constexpr std::string_view SalvoKey4 = "caijue4";
inline constexpr std::string_view SalvoKey5 = "caijue5";
inline constexpr std::string_view SplitKey1 = "caijueSplit1";
inline constexpr std::string_view SplitKey2 = "caijueSplit2";
inline constexpr std::string_view SplitKey3 = "caijueSplit3";
inline constexpr std::string_view SplitKey4 = "caijueSplit4";
inline constexpr std::string_view SplitKey5 = "caijueSplit5";
inline constexpr std::string_view PlainHitEffectKey = "caijueHit";
inline constexpr std::string_view ChanceHitEffectKey = "caijueHitChance";
inline constexpr std::string_view ChargedHitEffectKey = "caijueHitCharged";
inline constexpr std::string_view CaijueSplitMethod = "FL";
inline constexpr std::string_view RightLabel1 = "R1";
inline constexpr std::string_view RightLabel2 = "R2";
inline constexpr std::string_view RightLabel3 = "R3";
inline constexpr std::string_view LeftLabel1 = "L1";
inline constexpr std::string_view LeftLabel2 = "L2";
inline constexpr std::string_view LeftLabel3 = "L3";
inline constexpr std::string_view CentreLabel = "C";

// Keys of lingshuangPool (a shot and the side shots it sheds share one key); the shedding called
// by name; the muzzle-flash trigger.
inline constexpr std::string_view LingshuangShotKey = "lingshuang";
inline constexpr std::string_view LingshuangMaxShotKey = "lingshuangMax";
inline constexpr std::string_view LingshuangShedMethod = "FL";
inline constexpr std::string_view MuzzleFlashTrigger = "Muzzle";

// Keys of mydy5Pool, one per power level; the delayed pairs and the curl, called by name; the
// shots' steering modes.
inline constexpr std::string_view MydyShotKey1 = "mydy1";
inline constexpr std::string_view MydyShotKey2 = "mydy2";
inline constexpr std::string_view MydyShotKey3 = "mydy3";
inline constexpr std::string_view MydyShotKey4 = "mydy4";
inline constexpr std::string_view MydyShotKey5 = "mydy5";
inline constexpr std::string_view MydyPairRoutine1 = "B11";
inline constexpr std::string_view MydyPairRoutine2 = "B12";
inline constexpr std::string_view MydyHookRoutine = "B22";
inline constexpr std::string_view ChangeDieMethod = "ChangeDie";
inline constexpr std::string_view StraightMode = "straight";
inline constexpr std::string_view SwingRightMode = "swingRight";
inline constexpr std::string_view SwingLeftMode = "swingLeft";
inline constexpr std::string_view HookLeftMode = "hookLeft";
inline constexpr std::string_view HookRightMode = "hookRight";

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

}  // namespace game::planes
