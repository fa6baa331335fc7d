#include "game/bosses/BossTypes.h"

#include "game/bosses/BossBouncingBullet.h"
#include "game/bosses/BossPools.h"
#include "game/bosses/YaojingBulletFast.h"
#include "game/bosses/YaojingBulletSlow.h"
#include "game/bosses/ahlwB1.h"
#include "game/bosses/ahlwB3.h"
#include "game/bosses/ahlwB4.h"
#include "game/bosses/ahlwControl.h"
#include "game/bosses/ahlwPairBullet.h"
#include "game/bosses/ahlwPanDing.h"
#include "game/bosses/arsControl.h"
#include "game/bosses/bossMainBB.h"
#include "game/bosses/damowang.h"
#include "game/bosses/fuying.h"
#include "game/bosses/huimie.h"
#include "game/bosses/mqB1.h"
#include "game/bosses/tkyzb2.h"
#include "game/bosses/tkyzb4.h"
#include "game/bosses/tkyzb5.h"
#include "game/bosses/yaojing.h"
#include "game/bosses/yhhjB1.h"

namespace game {

void RegisterBossTypes(engine::Registry& registry) {
    registry.Add<fuying>("fuying");
    registry.Add<mqB1>("mqB1");
    registry.Add<huimie>("huimie");
    registry.Add<yhhjB1>("yhhjB1");
    registry.Add<arsControl>("arsControl");
    registry.Add<bossMainBB>("bossMainBB");
    registry.Add<yaojing>("yaojing");
    registry.Add<tkyzb2>("tkyzb2");
    registry.Add<tkyzb4>("tkyzb4");
    registry.Add<tkyzb5>("tkyzb5");
    registry.Add<YaojingBulletFast>("YaojingBulletFast");
    registry.Add<YaojingBulletSlow>("YaojingBulletSlow");
    registry.Add<damowang>("damowang");
    registry.Add<ahlwControl>("ahlwControl");
    registry.Add<ahlwPanDing>("ahlwPanDing");
    registry.Add<ahlwB1>("ahlwB1");
    registry.Add<ahlwB3>("ahlwB3");
    registry.Add<ahlwB4>("ahlwB4");
    registry.Add<ahlwPairBullet>("ahlwPairBullet");
    registry.Add<BossBouncingBullet>("BossBouncingBullet");
    mqPool::Register(registry);
    yhhjPool::Register(registry);
    ahlwPool::Register(registry);
    arsPool::Register(registry);
    tkyzPool1::Register(registry);
}

}  // namespace game
