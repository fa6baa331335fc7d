#pragma once

#include "engine/core/Reflection.h"
#include "game/modules/ModulePools.h"
#include "game/modules/WeaponModule.h"

namespace game {

// The emitter module: five emitters (children 0 to 4 of its child 0). A volley at levels 1 to 4
// puts a shot on each of the first four, one at level 5 on the fifth; each shot rides on its
// emitter until its own animation ends it.
class zyzh5Control final : public WeaponModule {
public:
    // Its pool, placed in the scenes by its registration.
    using ScenePool = zyzh5Pool;

    static constexpr int kEmitters = 5;

    zyzh5Control();

    static void Reflect(engine::Reflection<zyzh5Control>& r) {
        r.base<WeaponModule>().readsData(&ReadLevels<zyzh5Control>);
    }

private:
    void CDJGhit1();
    void CDJGhit2();
};

}  // namespace game
