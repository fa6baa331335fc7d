/*
 * Defines the pool classes of the battle core and the settings each one runs with. Each alias
 * passes a class name and a settings constant through PoolRow to PoolMember, so every name is a
 * distinct type with its own Instance, even where the settings are equal. The string in the row is
 * the name under which the class is registered for data, so renaming only the alias leaves the
 * data name unchanged.
 */
#pragma once

#include "game/battle/PoolMember.h"
#include "game/battle/PoolSettings.h"

namespace game {

// The settings table of the keyed pool members of the battle core, the planes and the enemies.
// Later subsystems add their own members the same way.
namespace pool_rows {
// Fields left out keep their PoolSettings defaults, here naming by key and no log for an unknown
// key. Designated initializers must follow the order in which PoolSettings declares its fields.
inline constexpr PoolSettings kBuff{.unrotateAfterSpawn = true, .parkOnReturn = true, .turnOnReturn = true};
// parkOnReturn stays false, so a returned copy is deactivated where it is.
inline constexpr PoolSettings kPlane{.logUnknownKey = true, .lastSiblingOnMake = true, .lastSiblingOnSpawn = true};
// As kPlane, but a returned copy is also parked and placed last among its siblings.
inline constexpr PoolSettings kPlaneParking{.logUnknownKey = true, .lastSiblingOnMake = true,
                                            .lastSiblingOnSpawn = true, .parkOnReturn = true,
                                            .lastSiblingOnReturn = true};
// Copies keep the name the template gives them, so their names do not tell the entry's key.
inline constexpr PoolSettings kStage{.naming = PoolNaming::TemplateName, .parkOnReturn = true};
// Differs from kStage in two ways: copies are named by key, and they are deactivated before
// naming.
inline constexpr PoolSettings kStage7{.deactivateBeforeNaming = true, .parkOnReturn = true};
// Copies are named after the tag they carry.
inline constexpr PoolSettings kEnemyBullet{.naming = PoolNaming::OwnTag, .parkOnReturn = true};
}  // namespace pool_rows

using buffPool = PoolMember<PoolRow<"buffPool", pool_rows::kBuff>>;
using zhanjiPool = PoolMember<PoolRow<"zhanjiPool", pool_rows::kPlane>>;
using cyyl5Pool = PoolMember<PoolRow<"cyyl5Pool", pool_rows::kPlane>>;
using zhzxPool = PoolMember<PoolRow<"zhzxPool", pool_rows::kPlane>>;
using mojianGaiPool = PoolMember<PoolRow<"mojianGaiPool", pool_rows::kPlaneParking>>;
using zclm5Pool = PoolMember<PoolRow<"zclm5Pool", pool_rows::kPlane>>;
using caijuePool = PoolMember<PoolRow<"caijuePool", pool_rows::kPlane>>;
using wxlyPool = PoolMember<PoolRow<"wxlyPool", pool_rows::kPlane>>;
using mzhd5Pool = PoolMember<PoolRow<"mzhd5Pool", pool_rows::kPlane>>;
using mydy5Pool = PoolMember<PoolRow<"mydy5Pool", pool_rows::kPlane>>;
using yyhl5Pool = PoolMember<PoolRow<"yyhl5Pool", pool_rows::kPlane>>;
using qlhfPool = PoolMember<PoolRow<"qlhfPool", pool_rows::kPlane>>;
using lingshuangPool = PoolMember<PoolRow<"lingshuangPool", pool_rows::kPlane>>;
using zyhjPool = PoolMember<PoolRow<"zyhjPool", pool_rows::kPlaneParking>>;
using EnemyPool1 = PoolMember<PoolRow<"EnemyPool1", pool_rows::kStage>>;
using EnemyPool2 = PoolMember<PoolRow<"EnemyPool2", pool_rows::kStage>>;
using EnemyPool3 = PoolMember<PoolRow<"EnemyPool3", pool_rows::kStage>>;
using EnemyPool4 = PoolMember<PoolRow<"EnemyPool4", pool_rows::kStage>>;
using EnemyPool5 = PoolMember<PoolRow<"EnemyPool5", pool_rows::kStage>>;
using EnemyPool6 = PoolMember<PoolRow<"EnemyPool6", pool_rows::kStage>>;
using EnemyPool7 = PoolMember<PoolRow<"EnemyPool7", pool_rows::kStage7>>;
using EnemyPool8 = PoolMember<PoolRow<"EnemyPool8", pool_rows::kStage>>;
using EnemyPool9 = PoolMember<PoolRow<"EnemyPool9", pool_rows::kStage>>;
using EnemyPool10 = PoolMember<PoolRow<"EnemyPool10", pool_rows::kStage>>;
using XGBPool = PoolMember<PoolRow<"XGBPool", pool_rows::kEnemyBullet>>;

}  // namespace game
