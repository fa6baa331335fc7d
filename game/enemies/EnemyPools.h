#pragma once

#include "game/battle/PoolMember.h"
#include "game/battle/PoolSettings.h"

namespace game {

// The stages' enemy pools and the enemies' bullet pool: members of the one keyed pool design.
// All park a returned copy. The enemy pools name copies after their template, except the seventh,
// which names a copy by its key once it is inactive; the bullet pool names one by its own tag.
namespace enemy_pool_rows {
inline constexpr PoolSettings kStage{.naming = PoolNaming::TemplateName, .parkOnReturn = true};
inline constexpr PoolSettings kStage7{.deactivateBeforeNaming = true, .parkOnReturn = true};
inline constexpr PoolSettings kEnemyBullet{.naming = PoolNaming::OwnTag, .parkOnReturn = true};
}  // namespace enemy_pool_rows

using EnemyPool1 = PoolMember<PoolRow<"EnemyPool1", enemy_pool_rows::kStage>>;
using EnemyPool2 = PoolMember<PoolRow<"EnemyPool2", enemy_pool_rows::kStage>>;
using EnemyPool3 = PoolMember<PoolRow<"EnemyPool3", enemy_pool_rows::kStage>>;
using EnemyPool4 = PoolMember<PoolRow<"EnemyPool4", enemy_pool_rows::kStage>>;
using EnemyPool5 = PoolMember<PoolRow<"EnemyPool5", enemy_pool_rows::kStage>>;
using EnemyPool6 = PoolMember<PoolRow<"EnemyPool6", enemy_pool_rows::kStage>>;
using EnemyPool7 = PoolMember<PoolRow<"EnemyPool7", enemy_pool_rows::kStage7>>;
using EnemyPool8 = PoolMember<PoolRow<"EnemyPool8", enemy_pool_rows::kStage>>;
using EnemyPool9 = PoolMember<PoolRow<"EnemyPool9", enemy_pool_rows::kStage>>;
using EnemyPool10 = PoolMember<PoolRow<"EnemyPool10", enemy_pool_rows::kStage>>;
using XGBPool = PoolMember<PoolRow<"XGBPool", enemy_pool_rows::kEnemyBullet>>;

}  // namespace game
