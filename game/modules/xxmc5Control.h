#pragma once

#include "engine/core/Reflection.h"
#include "game/modules/ModulePools.h"
#include "game/modules/WeaponModule.h"

namespace game {

// The drill shot module: one xxmc5b1 a volley, aimed from the module at the nearest enemy. It
// copies the battle state at the head of each physics step; level 4 counts down on level 3's
// countdown.
class xxmc5Control final : public WeaponModule {
public:
    // Its pool, placed in the scenes by its registration.
    using ScenePool = xxmc5Pool;

    xxmc5Control();

    float lastAim() const { return aim_; }

    static void Reflect(engine::Reflection<xxmc5Control>& r) {
        r.base<WeaponModule>().readsData(&ReadLevels<xxmc5Control>);
    }

private:
    void Shoot(int level);

    float aim_ = 0;
};

}  // namespace game
