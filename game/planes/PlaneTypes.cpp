/*
 * Binds the class names used in data to C++ component types in the registry passed in. Classes
 * with their own code are added here with a literal name, while the table-built shots carry their
 * name in their row and add themselves through a static Register. The pools go through
 * RegisterPoolMembers as one list.
 */
#include "game/planes/PlaneTypes.h"

#include "game/planes/FireStandIn.h"
#include "game/planes/PlanePools.h"
#include "game/planes/ShotMovers.h"
#include "game/planes/SlowRiseBullet.h"
#include "game/planes/SparkShots.h"
#include "game/planes/SplitSubBullet.h"
#include "game/planes/TimedDespawn.h"
#include "game/planes/caijueControl.h"
#include "game/planes/cjB1.h"
#include "game/planes/cjB2.h"
#include "game/planes/cyyl5Control.h"
#include "game/planes/fhlyControl.h"
#include "game/planes/huandieB1.h"
#include "game/planes/lingshuangB1.h"
#include "game/planes/lingshuangB2.h"
#include "game/planes/lingshuangControl.h"
#include "game/planes/lttj5Control.h"
#include "game/planes/mojianGaiB1.h"
#include "game/planes/mydy5B1.h"
#include "game/planes/mydy5Control.h"
#include "game/planes/mzhd5Control.h"
#include "game/planes/qlhf5Control.h"
#include "game/planes/qlhfB1.h"
#include "game/planes/showControl.h"
#include "game/planes/sssy5Control.h"
#include "game/planes/tx1.h"
#include "game/planes/wxlyControl.h"
#include "game/planes/yunmengB1.h"
#include "game/planes/yyhl5Control.h"
#include "game/planes/zclm5Control.h"
#include "game/planes/zclm5TX.h"
#include "game/planes/zclmB1.h"
#include "game/planes/zhzxControl.h"

namespace game {

namespace {
// Folds over the comma operator, so the Register calls run left to right, and an empty list does
// nothing. Each listed type needs a static Register taking the registry, as ShotMember and
// SparkMember have; mojianB1, for example, ends up added as "mojianB1".
template <class... Shots>
void RegisterShots(engine::Registry& registry) {
    (Shots::Register(registry), ...);
}
}  // namespace

void RegisterPlaneTypes(engine::Registry& registry) {
    // The string is what data refers to, and the compiler does not check it against the type, so
    // renaming a class must not change its string while data still uses it.
    registry.Add<lttj5Control>("lttj5Control");
    registry.Add<showControl>("showControl");
    registry.Add<yunmengB1>("yunmengB1");
    registry.Add<tx1>("tx1");
    registry.Add<zclm5TX>("zclm5TX");
    registry.Add<FireStandIn>("FireStandIn");
    registry.Add<fhlyControl>("fhlyControl");
    registry.Add<mojianGaiB1>("mojianGaiB1");
    registry.Add<TimedDespawn>("TimedDespawn");
    registry.Add<mzhd5Control>("mzhd5Control");
    registry.Add<huandieB1>("huandieB1");
    registry.Add<cyyl5Control>("cyyl5Control");
    registry.Add<zhzxControl>("zhzxControl");
    registry.Add<zclm5Control>("zclm5Control");
    registry.Add<zclmB1>("zclmB1");
    registry.Add<caijueControl>("caijueControl");
    registry.Add<cjB1>("cjB1");
    registry.Add<cjB2>("cjB2");
    registry.Add<SplitSubBullet>("SplitSubBullet");
    registry.Add<lingshuangControl>("lingshuangControl");
    registry.Add<lingshuangB1>("lingshuangB1");
    registry.Add<lingshuangB2>("lingshuangB2");
    // Derives from ShotMover but has no row and no static Register, so it is added by name here
    // and cannot join the lists below.
    registry.Add<SlowRiseBullet>("SlowRiseBullet");
    registry.Add<mydy5Control>("mydy5Control");
    registry.Add<mydy5B1>("mydy5B1");
    // A row in ShotMovers.h becomes loadable only once its alias is listed here.
    RegisterShots<mojianB1, mojianB2, mojianB3, cyyl5B1, cyyl5B2, huolongB1, zyhjb1, zyhjb2, zyhjb3, zyhjb4,
                  StraightBullet, PiercingBullet, PiercingBulletFast, StraightBulletMedium>(registry);
    registry.Add<qlhf5Control>("qlhf5Control");
    registry.Add<qlhfB1>("qlhfB1");
    registry.Add<sssy5Control>("sssy5Control");
    registry.Add<wxlyControl>("wxlyControl");
    registry.Add<yyhl5Control>("yyhl5Control");
    RegisterShots<wxlyB1, wxlyB2, PiercingSparkBullet, PiercingSparkBulletFast, PiercingSparkBulletFastest>(registry);
    // Among these, lingshuangPool, wxlyPool and caijuePool are fetched through Instance() by shots
    // in their Awake.
    RegisterPoolMembers<zhanjiPool, cyyl5Pool, zhzxPool, mojianGaiPool, zclm5Pool, caijuePool, wxlyPool, mzhd5Pool,
                        mydy5Pool, yyhl5Pool, qlhfPool, lingshuangPool, zyhjPool>(registry);
}

}  // namespace game
