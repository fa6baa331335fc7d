/*
 * Registers the module control classes together with the component classes that go with them, one
 * RegisterModule call per module. Each call passes its types on to RegisterWithPool with the same
 * scene list. Because pools are placed in call order, moving a line also changes the order of the
 * pools in the scenes.
 */
#include "game/modules/ModuleTypes.h"

#include "game/battle/PoolMember.h"
#include "game/modules/CurveMissile.h"
#include "game/modules/FanShotMovers.h"
#include "game/modules/SpiralShot.h"
#include "game/modules/SplitRoles.h"
#include "game/modules/Texts.h"
#include "game/modules/blsd5B1.h"
#include "game/modules/blsd5Control.h"
#include "game/modules/cjzyB1.h"
#include "game/modules/cjzyControl.h"
#include "game/modules/clzxControl.h"
#include "game/modules/cnzk5.h"
#include "game/modules/hjzjControl.h"
#include "game/modules/hlzx.h"
#include "game/modules/hqss5Control.h"
#include "game/modules/huandong.h"
#include "game/modules/hxp5B1.h"
#include "game/modules/hxp5Control.h"
#include "game/modules/jzrm5Control.h"
#include "game/modules/jzrmB1.h"
#include "game/modules/ksgrb5Control.h"
#include "game/modules/ksgrbPoint.h"
#include "game/modules/llss.h"
#include "game/modules/myzy.h"
#include "game/modules/ppd5Control.h"
#include "game/modules/ppdB1.h"
#include "game/modules/qwzx5Control.h"
#include "game/modules/qwzxB1.h"
#include "game/modules/sdmy5B1.h"
#include "game/modules/sdmy5Control.h"
#include "game/modules/sljx5Control.h"
#include "game/modules/sszf5B1.h"
#include "game/modules/sszf5Control.h"
#include "game/modules/xhdd5Control.h"
#include "game/modules/xhddB1.h"
#include "game/modules/xxmc5Control.h"
#include "game/modules/xxmc5b1.h"
#include "game/modules/yg5Control.h"
#include "game/modules/ygyh5B1.h"
#include "game/modules/ymlzp5Control.h"
#include "game/modules/zyzh5B1.h"
#include "game/modules/zyzh5Control.h"

namespace game {

namespace {
// A module with the classes its templates carry; its pool, where it has one, is placed in the
// battle, endless and home scenes in the order of these lines.
template <class Module, class... Parts>
void RegisterModule(engine::Registry& registry) {
    RegisterWithPool<Module, Parts...>(registry, modules::ScenePoolsList);
}
}  // namespace

void RegisterModuleTypes(engine::Registry& registry) {
    // These first modules name no further classes, so Parts is empty. ModuleReport tells myzy,
    // hlzx, cnzk5, llss and, below, clzxControl apart by type, so a renamed or added shield class
    // touches that code too.
    RegisterModule<hjzjControl>(registry);
    RegisterModule<myzy>(registry);
    RegisterModule<hlzx>(registry);
    RegisterModule<cnzk5>(registry);
    RegisterModule<llss>(registry);
    RegisterModule<huandong>(registry);
    RegisterModule<clzxControl, SpiralShot>(registry);
    RegisterModule<sdmy5Control, sdmy5B1>(registry);
    // ksgrbTX has no include under its own name; it comes in through one of the headers above.
    RegisterModule<ksgrb5Control, ksgrbPoint, ksgrbTX>(registry);
    RegisterModule<yg5Control, ygyh5B1>(registry);
    RegisterModule<cjzyControl, cjzyB1>(registry);
    RegisterModule<xhdd5Control, xhddB1>(registry);
    RegisterModule<hxp5Control, hxp5B1>(registry);
    RegisterModule<ppd5Control, ppdB1>(registry);
    // CurveFlight is abstract and is left out; its two concrete missiles reach it through their
    // Reflect base. HitEffectAutoHide is listed although CurveFlight adds it to hit effects from
    // code at run time.
    RegisterModule<ymlzp5Control, CurveMissile, CurveMissileTight, HitEffectAutoHide>(registry);
    // FanShotMover itself cannot be listed, since its protected constructor needs a drift. Each
    // kind registers under the name in its FanRow, so a new place in the fan needs both an alias
    // in FanShotMovers.h and an entry here.
    RegisterModule<hqss5Control, FanShotMoverUp, FanShotMoverL1, FanShotMoverR1, FanShotMoverL2, FanShotMoverR2,
                   FanShotMoverL3, FanShotMoverR3, FanShotMoverL4, FanShotMoverR4, FanShotMoverL5, FanShotMoverR5>(
        registry);
    RegisterModule<qwzx5Control, qwzxB1>(registry);
    RegisterModule<blsd5Control, blsd5B1>(registry);
    RegisterModule<xxmc5Control, xxmc5b1>(registry);
    RegisterModule<zyzh5Control, zyzh5B1>(registry);
    RegisterModule<jzrm5Control, jzrmB1>(registry);
    // This control brings three shot classes, so all three have to stay in its list.
    RegisterModule<sljx5Control, SplitShot, SplitShotFragment, PlainShot>(registry);
    RegisterModule<sszf5Control, sszf5B1>(registry);
}

}  // namespace game
