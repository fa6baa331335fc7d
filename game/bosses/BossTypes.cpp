#include "game/bosses/BossTypes.h"

#include "game/battle/PoolMember.h"
#include "game/bosses/BossBouncingBullet.h"
#include "game/bosses/Texts.h"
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

namespace {
// A boss with the classes its templates carry; its pool, where it has one, is placed in the
// battle and endless scenes in the order of these lines.
template <class Boss, class... Parts>
void RegisterBoss(engine::Registry& registry) {
    RegisterWithPool<Boss, Parts...>(registry, bosses::ScenePoolsList);
}
}  // namespace

void RegisterBossTypes(engine::Registry& registry) {
    RegisterBoss<fuying, mqB1>(registry);
    RegisterBoss<huimie, yhhjB1>(registry);
    RegisterBoss<arsControl, bossMainBB>(registry);
    RegisterBoss<yaojing, tkyzb2, tkyzb4, tkyzb5, YaojingBulletFast, YaojingBulletSlow>(registry);
    RegisterBoss<damowang>(registry);
    RegisterBoss<ahlwControl, ahlwPanDing, ahlwB1, ahlwB3, ahlwB4, ahlwPairBullet, BossBouncingBullet>(registry);
}

}  // namespace game
