#include "game/battle/BattleTypes.h"

#include "game/battle/EnemyHit.h"
#include "game/battle/GameManager.h"
#include "game/battle/InfoManage.h"
#include "game/battle/PoolMembers.h"
#include "game/battle/planehit.h"

namespace game {

namespace {
template <class... Members>
void RegisterPools(engine::Registry& registry) {
    (Members::Register(registry), ...);
}
}  // namespace

void RegisterBattleTypes(engine::Registry& registry) {
    registry.Add<GameManager>("GameManager");
    registry.Add<InfoManage>("InfoManage");
    registry.Add<EnemyHit>("EnemyHit");
    registry.Add<planehit>("planehit");
    RegisterPools<buffPool, zhanjiPool, cyyl5Pool, zhzxPool, mojianGaiPool, zclm5Pool, caijuePool, wxlyPool,
                  mzhd5Pool, mydy5Pool, yyhl5Pool, qlhfPool, lingshuangPool, zyhjPool, EnemyPool1, EnemyPool2,
                  EnemyPool3, EnemyPool4, EnemyPool5, EnemyPool6, EnemyPool7, EnemyPool8, EnemyPool9,
                  EnemyPool10, XGBPool>(registry);
}

}  // namespace game
