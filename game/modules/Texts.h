#pragma once

#include <array>
#include <string_view>

// Every text of the equipment modules that is compared, stored or logged, one per role. Tags,
// the full-power triggers and the pool's unknown-key line are the battle core's
// (game/battle/Texts.h).
namespace game::modules {

// Methods called by name: the weapon frame's, the shield modules', the projectiles'.
inline constexpr std::string_view AllowEndingMethod = "allowEnding";
inline constexpr std::string_view InitAllMethod = "initAll";
inline constexpr std::string_view HitedMethod = "HITED";
inline constexpr std::string_view MaxHitCdMethod = "MaxHitCd";
inline constexpr std::string_view MakeAddMethod = "makeAdd";
inline constexpr std::string_view ShowCirMethod = "showCir";
inline constexpr std::string_view ChargAgainMethod = "chargAgain";
inline constexpr std::string_view CanOKMethod = "CanOK";
inline constexpr std::string_view FindTarMethod = "FindTar";
inline constexpr std::string_view HuishouMethod = "huishou";
inline constexpr std::string_view HuiShouMethod = "HuiShou";
inline constexpr std::string_view CDJGhit1Method = "CDJGhit1";
inline constexpr std::string_view StartMoveMethod = "StartMove";
inline constexpr std::string_view InitMethod = "init";
inline constexpr std::string_view DieMethod = "die";
inline constexpr std::string_view Level51Method = "Level51";
inline constexpr std::string_view Level52Method = "Level52";
inline constexpr std::string_view Level53Method = "Level53";
inline constexpr std::string_view MoveMethod = "Move";
inline constexpr std::string_view CDJGhit2Method = "CDJGhit2";
inline constexpr std::string_view CDJGhit3Method = "CDJGhit3";
inline constexpr std::string_view CDJGhit4Method = "CDJGhit4";
inline constexpr std::string_view CDJGhit5Method = "CDJGhit5";
inline constexpr std::string_view CDJGhitHit2Method = "CDJGhitHit2";
inline constexpr std::string_view CDJGhitHit3Method = "CDJGhitHit3";
inline constexpr std::string_view CDJGhitHit4Method = "CDJGhitHit4";
inline constexpr std::string_view CDJGhitHit5Method = "CDJGhitHit5";
inline constexpr std::string_view SettimeOutMethod = "settimeOut";
inline constexpr std::string_view FenlieMethod = "fenlie";

// Tags: the object that carries clxx5Pool; a scene whose object with this tag keeps the trail
// follower still.
inline constexpr std::string_view SpiralPoolTag = "SpiralPool";
inline constexpr std::string_view TrailOffTag = "TrailOff";

// Keys of clxx5Pool, one per burst kind.
inline constexpr std::string_view SpiralSixKey = "clxx6";
inline constexpr std::string_view SpiralFourKey = "clxx4";
inline constexpr std::string_view SpiralThreeKey = "clxx3";
inline constexpr std::string_view SpiralTwoKey = "clxx2";
inline constexpr std::string_view SpiralTwoOtherKey = "clxx2b";

// Keys of the weapon-module pools.
inline constexpr std::string_view SdmyMissileKey = "sdmy";
inline constexpr std::string_view SdmyMaxMissileKey = "sdmyMax";
inline constexpr std::string_view XhddMissileKey = "xhdd";
inline constexpr std::string_view XhddMaxMissileKey = "xhddMax";
inline constexpr std::string_view KsgrbEmitterKey = "ksgrbPoint";
inline constexpr std::string_view KsgrbShotKey = "ksgrbShot";
inline constexpr std::string_view YgShotKey = "ygyh";
inline constexpr std::string_view YgMaxShotKey = "ygyhMax";
inline constexpr std::string_view CjzyShotKey1 = "cjzy1";
inline constexpr std::string_view CjzyShotKey2 = "cjzy2";
inline constexpr std::string_view CjzyShotKey3 = "cjzy3";
inline constexpr std::string_view CjzyShotKey4 = "cjzy4";
inline constexpr std::string_view CjzyShotKey5 = "cjzy5";
inline constexpr std::string_view HxpShotKey = "hxp";
inline constexpr std::string_view HxpHitKey = "hxpHit";
inline constexpr std::string_view PpdShotKey = "ppd";
inline constexpr std::string_view PpdMaxShotKey = "ppdMax";
inline constexpr std::string_view PpdHitKey = "ppdHit";
// ymlzp5Pool: a pair of missile keys per power level 1 to 4, each with its hit effect.
inline constexpr std::string_view YmlzpFirstKey1 = "ymlzp1a";
inline constexpr std::string_view YmlzpSecondKey1 = "ymlzp1b";
inline constexpr std::string_view YmlzpFirstKey2 = "ymlzp2a";
inline constexpr std::string_view YmlzpSecondKey2 = "ymlzp2b";
inline constexpr std::string_view YmlzpFirstKey3 = "ymlzp3a";
inline constexpr std::string_view YmlzpSecondKey3 = "ymlzp3b";
inline constexpr std::string_view YmlzpFirstKey4 = "ymlzp4a";
inline constexpr std::string_view YmlzpSecondKey4 = "ymlzp4b";
inline constexpr std::string_view YmlzpHitKey1a = "ymlzpHit1a";
inline constexpr std::string_view YmlzpHitKey1b = "ymlzpHit1b";
inline constexpr std::string_view YmlzpHitKey2a = "ymlzpHit2a";
inline constexpr std::string_view YmlzpHitKey2b = "ymlzpHit2b";
inline constexpr std::string_view YmlzpHitKey3a = "ymlzpHit3a";
inline constexpr std::string_view YmlzpHitKey3b = "ymlzpHit3b";
inline constexpr std::string_view YmlzpHitKey4a = "ymlzpHit4a";
inline constexpr std::string_view YmlzpHitKey4b = "ymlzpHit4b";

// Keys of the fan, burst, drill, emitter, missile, split and side-gun pools; per-level keys are
// listed level 1 first.
inline constexpr std::array<std::string_view, 5> HqssShotKeys{"hqss1", "hqss2", "hqss3", "hqss4", "hqss5"};
inline constexpr std::array<std::string_view, 5> QwzxShotKeys{"qwzx1", "qwzx2", "qwzx3", "qwzx4", "qwzx5"};
inline constexpr std::string_view BlsdShotKey = "blsd";
inline constexpr std::string_view BlsdImpactKey = "blsdHit";
inline constexpr std::array<std::string_view, 5> XxmcShotKeys{"xxmc1", "xxmc2", "xxmc3", "xxmc4", "xxmc5"};
inline constexpr std::string_view XxmcSparkKey = "xxmcSpark";
inline constexpr std::string_view ZyzhShotKey = "zyzh";
inline constexpr std::string_view ZyzhMaxShotKey = "zyzhMax";
inline constexpr std::array<std::string_view, 5> JzrmMissileKeys{"jzrm1", "jzrm2", "jzrm3", "jzrm4", "jzrm5"};
inline constexpr std::array<std::string_view, 5> JzrmHitKeys{"jzrmHit1", "jzrmHit2", "jzrmHit3", "jzrmHit4",
                                                             "jzrmHit5"};
inline constexpr std::array<std::string_view, 5> SljxShotKeys{"sljx1", "sljx2", "sljx3", "sljx4", "sljx5"};
inline constexpr std::array<std::string_view, 5> SljxFragmentKeys{"sljxFrag1", "sljxFrag2", "sljxFrag3", "sljxFrag4",
                                                                  "sljxFrag5"};
inline constexpr std::string_view SszfShotKey = "sszf";
inline constexpr std::string_view SszfAngledKey = "sszfAngled";
inline constexpr std::string_view SszfHitKey = "sszfHit";
inline constexpr std::string_view SszfMaxHitKey = "sszfHitMax";

// The side gun's fire animation, on its HIT animator.
inline constexpr std::string_view MuzzleFlashTrigger = "Fire";

// Log lines.
inline constexpr std::string_view MyzyContactLog = "myzy: enemy bullet at the module";
inline constexpr std::string_view MyzyStrikeLog = "myzy: the bullet struck, level-up drop";
inline constexpr std::string_view ClzxMaxPickupLog = "clzx: full-power pickup";
inline constexpr std::string_view ClzxLevelPickupLog = "clzx: level pickup";
inline constexpr std::string_view CjzyAnchorLog = "cjzy: shot met the anchor";
inline constexpr std::string_view BlsdPairLog = "blsd5: two-shot fan";
inline constexpr std::string_view XxmcReturnLog = "xxmc5: drill shot back";

// The registered list of the modules' pools, which the scenes that spawn a loadout place.
inline constexpr std::string_view ScenePoolsList = "modulePools";

// A weapon module's data file is DataFolder + its class name + ".json"; its levels sit at LevelsMember.
inline constexpr std::string_view DataFolder = "modules/";
inline constexpr std::string_view LevelsMember = "levels";

}  // namespace game::modules
