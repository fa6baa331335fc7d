#include "game/bosses/BossTypes.h"

#include "game/bosses/BossPools.h"
#include "game/bosses/fuying.h"
#include "game/bosses/mqB1.h"

namespace game {

void RegisterBossTypes(engine::Registry& registry) {
    registry.Add<fuying>("fuying");
    registry.Add<mqB1>("mqB1");
    mqPool::Register(registry);
    yhhjPool::Register(registry);
    ahlwPool::Register(registry);
    arsPool::Register(registry);
    tkyzPool1::Register(registry);
}

}  // namespace game
