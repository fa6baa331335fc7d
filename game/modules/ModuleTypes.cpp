#include "game/modules/ModuleTypes.h"

#include "game/modules/ModulePools.h"

namespace game {

namespace {
template <class... Members>
void RegisterEach(engine::Registry& registry) {
    (Members::Register(registry), ...);
}
}  // namespace

void RegisterModuleTypes(engine::Registry& registry) {
    RegisterEach<xhdd5Pool, sdmy5Pool, ksgrb5Pool, ymlzp5Pool, ygyh5Pool, hqss5Pool, cjzyPool, hxp5Pool, ppd5Pool,
                 qwzx5Pool, blsd5Pool, xxmc5Pool, zyzh5Pool, jzrm5Pool, sljxPool, sszfPool, clxx5Pool>(registry);
}

}  // namespace game
