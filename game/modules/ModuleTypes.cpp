#include "game/modules/ModuleTypes.h"

#include "game/modules/ModulePools.h"
#include "game/modules/SpiralShot.h"
#include "game/modules/clzxControl.h"
#include "game/modules/cnzk5.h"
#include "game/modules/hjzjControl.h"
#include "game/modules/hlzx.h"
#include "game/modules/llss.h"
#include "game/modules/myzy.h"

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
    RegisterEach<xhdd5Pool, sdmy5Pool, ksgrb5Pool, ymlzp5Pool, ygyh5Pool, hqss5Pool, cjzyPool, hxp5Pool, ppd5Pool,
                 qwzx5Pool, blsd5Pool, xxmc5Pool, zyzh5Pool, jzrm5Pool, sljxPool, sszfPool, clxx5Pool>(registry);
}

}  // namespace game
