#pragma once

#include "game/battle/PoolMember.h"
#include "game/battle/PoolSettings.h"

namespace game {

// The five boss bullet pools: members of the one keyed pool design.
namespace boss_pool_rows {
// Logs an unknown key, keeps copies last among siblings, parks and re-sorts on return.
inline constexpr PoolSettings kSorted{.logUnknownKey = true, .lastSiblingOnMake = true, .lastSiblingOnSpawn = true,
                                      .parkOnReturn = true, .lastSiblingOnReturn = true};
inline constexpr PoolSettings kSortedDeactivating{.logUnknownKey = true, .lastSiblingOnMake = true,
                                                  .lastSiblingOnSpawn = true};
inline constexpr PoolSettings kQuietParking{.parkOnReturn = true};
}  // namespace boss_pool_rows

using mqPool = PoolMember<PoolRow<"mqPool", boss_pool_rows::kSorted>>;
using yhhjPool = PoolMember<PoolRow<"yhhjPool", boss_pool_rows::kSorted>>;
using ahlwPool = PoolMember<PoolRow<"ahlwPool", boss_pool_rows::kSorted>>;
using arsPool = PoolMember<PoolRow<"arsPool", boss_pool_rows::kSortedDeactivating>>;
using tkyzPool1 = PoolMember<PoolRow<"tkyzPool1", boss_pool_rows::kQuietParking>>;

}  // namespace game
