/*
 * Ties the component classes of enemies and waves to the names that data uses for them. A new
 * component needs its own line here before data can load it.
 */
#include "game/enemies/EnemyTypes.h"

#include "game/enemies/EnemyAll.h"
#include "game/enemies/EnemyPools.h"
#include "game/enemies/enB1.h"
#include "game/enemies/en_e11.h"
#include "game/enemies/en_e12.h"
#include "game/enemies/en_e13.h"
#include "game/enemies/en_e14.h"
#include "game/enemies/en_e15.h"
#include "game/enemies/en_e16.h"
#include "game/enemies/en_e17.h"

namespace game {

void RegisterEnemyTypes(engine::Registry& registry) {
    registry.Add<EnemyAll>("EnemyAll");
    registry.Add<enB1>("enB1");
    registry.Add<en_e11>("en_e11");
    registry.Add<en_e12>("en_e12");
    registry.Add<en_e13>("en_e13");
    registry.Add<en_e14>("en_e14");
    registry.Add<en_e15>("en_e15");
    registry.Add<en_e16>("en_e16");
    registry.Add<en_e17>("en_e17");
    // The pools are listed without texts because each one's PoolRow already carries its name; a
    // new pool joins this list.
    RegisterPoolMembers<EnemyPool1, EnemyPool2, EnemyPool3, EnemyPool4, EnemyPool5, EnemyPool6, EnemyPool7, EnemyPool8,
                        EnemyPool9, EnemyPool10, XGBPool>(registry);
}

}  // namespace game
