#pragma once

#include "game/battle/PoolMember.h"
#include "game/battle/PoolSettings.h"

namespace game {

// The planes' shot pools: members of the one keyed pool design. Every plane pool logs an unknown
// key and keeps its copies last among their siblings when it makes and hands out a copy; two of
// them also park a returned copy and re-sort it.
namespace plane_pool_rows {
inline constexpr PoolSettings kPlane{.logUnknownKey = true, .lastSiblingOnMake = true, .lastSiblingOnSpawn = true};
inline constexpr PoolSettings kPlaneParking{.logUnknownKey = true,
                                            .lastSiblingOnMake = true,
                                            .lastSiblingOnSpawn = true,
                                            .parkOnReturn = true,
                                            .lastSiblingOnReturn = true};
}  // namespace plane_pool_rows

using zhanjiPool = PoolMember<PoolRow<"zhanjiPool", plane_pool_rows::kPlane>>;
using cyyl5Pool = PoolMember<PoolRow<"cyyl5Pool", plane_pool_rows::kPlane>>;
using zhzxPool = PoolMember<PoolRow<"zhzxPool", plane_pool_rows::kPlane>>;
using mojianGaiPool = PoolMember<PoolRow<"mojianGaiPool", plane_pool_rows::kPlaneParking>>;
using zclm5Pool = PoolMember<PoolRow<"zclm5Pool", plane_pool_rows::kPlane>>;
using caijuePool = PoolMember<PoolRow<"caijuePool", plane_pool_rows::kPlane>>;
using wxlyPool = PoolMember<PoolRow<"wxlyPool", plane_pool_rows::kPlane>>;
using mzhd5Pool = PoolMember<PoolRow<"mzhd5Pool", plane_pool_rows::kPlane>>;
using mydy5Pool = PoolMember<PoolRow<"mydy5Pool", plane_pool_rows::kPlane>>;
using yyhl5Pool = PoolMember<PoolRow<"yyhl5Pool", plane_pool_rows::kPlane>>;
using qlhfPool = PoolMember<PoolRow<"qlhfPool", plane_pool_rows::kPlane>>;
using lingshuangPool = PoolMember<PoolRow<"lingshuangPool", plane_pool_rows::kPlane>>;
using zyhjPool = PoolMember<PoolRow<"zyhjPool", plane_pool_rows::kPlaneParking>>;

}  // namespace game
