// One boss attack through here, start to end: the timeline at the head of game/bosses/fuying.cpp.
#pragma once

#include <iterator>

#include "game/battle/PoolMember.h"
#include "game/battle/PoolSettings.h"
#include "game/bosses/Texts.h"

namespace game {

// The five boss bullet pools: members of the one keyed pool design.
namespace boss_pool_rows {
// Logs an unknown key, keeps copies last among siblings, parks and re-sorts on return.
inline constexpr PoolSettings kSorted{.logUnknownKey = true,
                                      .lastSiblingOnMake = true,
                                      .lastSiblingOnSpawn = true,
                                      .parkOnReturn = true,
                                      .lastSiblingOnReturn = true};
inline constexpr PoolSettings kSortedDeactivating{
    .logUnknownKey = true, .lastSiblingOnMake = true, .lastSiblingOnSpawn = true};
inline constexpr PoolSettings kQuietParking{.parkOnReturn = true};

// Each pool's list must hold every key its boss fires: a missing one fails the load.
template <const auto& Keys>
constexpr PoolSettings Requiring(PoolSettings s) {
    s.requiredKeys = std::data(Keys);
    s.requiredCount = std::size(Keys);
    return s;
}
}  // namespace boss_pool_rows

using mqPool = PoolMember<PoolRow<"mqPool", boss_pool_rows::kSorted>>;
using yhhjPool =
    PoolMember<PoolRow<"yhhjPool", boss_pool_rows::Requiring<bosses::YhhjPoolKeys>(boss_pool_rows::kSorted)>>;
using ahlwPool =
    PoolMember<PoolRow<"ahlwPool", boss_pool_rows::Requiring<bosses::AhlwPoolKeys>(boss_pool_rows::kSorted)>>;
using arsPool =
    PoolMember<PoolRow<"arsPool", boss_pool_rows::Requiring<bosses::ArsPoolKeys>(boss_pool_rows::kSortedDeactivating)>>;
using tkyzPool1 =
    PoolMember<PoolRow<"tkyzPool1", boss_pool_rows::Requiring<bosses::TkyzPoolKeys>(boss_pool_rows::kQuietParking)>>;

}  // namespace game
