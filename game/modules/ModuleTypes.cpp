#include "game/modules/ModuleTypes.h"

#include "game/modules/CurveMissile.h"
#include "game/modules/FanShotMovers.h"
#include "game/modules/ModulePools.h"
#include "game/modules/SpiralShot.h"
#include "game/modules/SplitRoles.h"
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
template <class... Members>
void RegisterEach(engine::Registry& registry) {
    (Members::Register(registry), ...);
}
}  // namespace

void RegisterModuleTypes(engine::Registry& registry) {
    registry.Add<hjzjControl>("hjzjControl");
    registry.Add<myzy>("myzy");
    registry.Add<hlzx>("hlzx");
    registry.Add<cnzk5>("cnzk5");
    registry.Add<llss>("llss");
    registry.Add<clzxControl>("clzxControl");
    registry.Add<SpiralShot>("SpiralShot");
    registry.Add<sdmy5Control>("sdmy5Control");
    registry.Add<sdmy5B1>("sdmy5B1");
    registry.Add<xhdd5Control>("xhdd5Control");
    registry.Add<xhddB1>("xhddB1");
    registry.Add<ksgrb5Control>("ksgrb5Control");
    registry.Add<ksgrbPoint>("ksgrbPoint");
    registry.Add<ksgrbTX>("ksgrbTX");
    registry.Add<yg5Control>("yg5Control");
    registry.Add<ygyh5B1>("ygyh5B1");
    registry.Add<cjzyControl>("cjzyControl");
    registry.Add<cjzyB1>("cjzyB1");
    registry.Add<hxp5Control>("hxp5Control");
    registry.Add<hxp5B1>("hxp5B1");
    registry.Add<ppd5Control>("ppd5Control");
    registry.Add<ppdB1>("ppdB1");
    registry.Add<ymlzp5Control>("ymlzp5Control");
    registry.Add<CurveMissile>("CurveMissile");
    registry.Add<CurveMissileTight>("CurveMissileTight");
    registry.Add<HitEffectAutoHide>("HitEffectAutoHide");
    registry.Add<huandong>("huandong");
    RegisterEach<xhdd5Pool, sdmy5Pool, ksgrb5Pool, ymlzp5Pool, ygyh5Pool, hqss5Pool, cjzyPool, hxp5Pool, ppd5Pool,
                 qwzx5Pool, blsd5Pool, xxmc5Pool, zyzh5Pool, jzrm5Pool, sljxPool, sszfPool, clxx5Pool>(registry);
    // The fan, burst, drill, emitter, missile, split and side-gun modules with their projectiles.
    registry.Add<hqss5Control>("hqss5Control");
    RegisterEach<FanShotMoverUp, FanShotMoverL1, FanShotMoverR1, FanShotMoverL2, FanShotMoverR2, FanShotMoverL3,
                 FanShotMoverR3, FanShotMoverL4, FanShotMoverR4, FanShotMoverL5, FanShotMoverR5>(registry);
    registry.Add<qwzx5Control>("qwzx5Control");
    registry.Add<qwzxB1>("qwzxB1");
    registry.Add<blsd5Control>("blsd5Control");
    registry.Add<blsd5B1>("blsd5B1");
    registry.Add<xxmc5Control>("xxmc5Control");
    registry.Add<xxmc5b1>("xxmc5b1");
    registry.Add<zyzh5Control>("zyzh5Control");
    registry.Add<zyzh5B1>("zyzh5B1");
    registry.Add<jzrm5Control>("jzrm5Control");
    registry.Add<jzrmB1>("jzrmB1");
    registry.Add<sljx5Control>("sljx5Control");
    registry.Add<SplitShot>("SplitShot");
    registry.Add<SplitShotFragment>("SplitShotFragment");
    registry.Add<PlainShot>("PlainShot");
    registry.Add<sszf5Control>("sszf5Control");
    registry.Add<sszf5B1>("sszf5B1");
}

}  // namespace game
