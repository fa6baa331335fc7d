#pragma once

#include "game/battle/PoolMember.h"
#include "game/battle/PoolSettings.h"

namespace game {

// The battle core's own keyed pool member. Planes, enemies, bosses and modules declare theirs in
// their own folders (PlanePools.h, EnemyPools.h, BossPools.h, ModulePools.h).
namespace battle_pool_rows {
inline constexpr PoolSettings kBuff{.unrotateAfterSpawn = true, .parkOnReturn = true, .turnOnReturn = true};
}  // namespace battle_pool_rows

using buffPool = PoolMember<PoolRow<"buffPool", battle_pool_rows::kBuff>>;

}  // namespace game
