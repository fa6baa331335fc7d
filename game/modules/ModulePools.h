#pragma once

#include "game/battle/PoolMember.h"
#include "game/battle/PoolSettings.h"

namespace game {

// The pools of the equipment modules: members of the one keyed pool design. Every weapon-module
// pool logs an unknown key and keeps its copies last among their siblings when it makes, hands
// out and takes back a copy; six of them park a returned copy at (-5, -5, 0) first.
namespace module_pool_rows {
inline constexpr PoolSettings kWeapon{
    .logUnknownKey = true, .lastSiblingOnMake = true, .lastSiblingOnSpawn = true, .lastSiblingOnReturn = true};
inline constexpr PoolSettings kWeaponParking{.logUnknownKey = true,
                                             .lastSiblingOnMake = true,
                                             .lastSiblingOnSpawn = true,
                                             .parkOnReturn = true,
                                             .lastSiblingOnReturn = true};
// The burst shield's pool: quiet about unknown keys, parks and re-sorts on return.
inline constexpr PoolSettings kSpiral{.parkOnReturn = true, .lastSiblingOnReturn = true};
}  // namespace module_pool_rows

using xhdd5Pool = PoolMember<PoolRow<"xhdd5Pool", module_pool_rows::kWeapon>>;
using sdmy5Pool = PoolMember<PoolRow<"sdmy5Pool", module_pool_rows::kWeapon>>;
using ksgrb5Pool = PoolMember<PoolRow<"ksgrb5Pool", module_pool_rows::kWeapon>>;
using ymlzp5Pool = PoolMember<PoolRow<"ymlzp5Pool", module_pool_rows::kWeaponParking>>;
using ygyh5Pool = PoolMember<PoolRow<"ygyh5Pool", module_pool_rows::kWeaponParking>>;
using hqss5Pool = PoolMember<PoolRow<"hqss5Pool", module_pool_rows::kWeaponParking>>;
using cjzyPool = PoolMember<PoolRow<"cjzyPool", module_pool_rows::kWeapon>>;
using hxp5Pool = PoolMember<PoolRow<"hxp5Pool", module_pool_rows::kWeaponParking>>;
using ppd5Pool = PoolMember<PoolRow<"ppd5Pool", module_pool_rows::kWeaponParking>>;
using qwzx5Pool = PoolMember<PoolRow<"qwzx5Pool", module_pool_rows::kWeapon>>;
using blsd5Pool = PoolMember<PoolRow<"blsd5Pool", module_pool_rows::kWeapon>>;
using xxmc5Pool = PoolMember<PoolRow<"xxmc5Pool", module_pool_rows::kWeapon>>;
using zyzh5Pool = PoolMember<PoolRow<"zyzh5Pool", module_pool_rows::kWeaponParking>>;
using jzrm5Pool = PoolMember<PoolRow<"jzrm5Pool", module_pool_rows::kWeapon>>;
using sljxPool = PoolMember<PoolRow<"sljxPool", module_pool_rows::kWeapon>>;
using sszfPool = PoolMember<PoolRow<"sszfPool", module_pool_rows::kWeapon>>;
using clxx5Pool = PoolMember<PoolRow<"clxx5Pool", module_pool_rows::kSpiral>>;

}  // namespace game
