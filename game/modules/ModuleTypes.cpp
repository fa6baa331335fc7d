#include "game/modules/ModuleTypes.h"

#include "game/modules/CurveMissile.h"
#include "game/modules/ModulePools.h"
#include "game/modules/SpiralShot.h"
#include "game/modules/clzxControl.h"
#include "game/modules/cjzyB1.h"
#include "game/modules/cjzyControl.h"
#include "game/modules/cnzk5.h"
#include "game/modules/hjzjControl.h"
#include "game/modules/hlzx.h"
#include "game/modules/huandong.h"
#include "game/modules/hxp5B1.h"
#include "game/modules/hxp5Control.h"
#include "game/modules/ksgrb5Control.h"
#include "game/modules/ksgrbPoint.h"
#include "game/modules/llss.h"
#include "game/modules/myzy.h"
#include "game/modules/ppd5Control.h"
#include "game/modules/ppdB1.h"
#include "game/modules/sdmy5B1.h"
#include "game/modules/sdmy5Control.h"
#include "game/modules/xhdd5Control.h"
#include "game/modules/xhddB1.h"
#include "game/modules/yg5Control.h"
#include "game/modules/ygyh5B1.h"
#include "game/modules/ymlzp5Control.h"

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
}

}  // namespace game
