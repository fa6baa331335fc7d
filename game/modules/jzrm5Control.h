#pragma once

#include "engine/core/Reflection.h"
#include "game/modules/ModulePools.h"
#include "game/modules/WeaponModule.h"

namespace game {

// The accelerating missile module: one jzrmB1 a volley, the missile template of the level. It
// copies the battle state at the head of each physics step; level 4 counts down on level 3's
// countdown with its own period.
class jzrm5Control final : public WeaponModule {
public:
    // Its pool, placed in the scenes by its registration.
    using ScenePool = jzrm5Pool;

    jzrm5Control();

    static void Reflect(engine::Reflection<jzrm5Control>& r) {
        r.base<WeaponModule>().readsData(&ReadLevels<jzrm5Control>);
    }

private:
    void Shoot(int level);
};

}  // namespace game
