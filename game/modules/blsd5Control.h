#pragma once

#include <span>

#include "engine/core/Reflection.h"
#include "game/modules/ModulePools.h"
#include "game/modules/WeaponModule.h"

namespace game {

// The fan burst module: one routine for every level picks a fan of 2 to 5 shots and fires it
// three times (four at level 5), the repeats by name. Its shots keep the blsd5B1 of their
// template.
class blsd5Control final : public WeaponModule {
public:
    // Its pool, placed in the scenes by its registration.
    using ScenePool = blsd5Pool;

    blsd5Control();

    static void Reflect(engine::Reflection<blsd5Control>& r) {
        r.base<WeaponModule>()
            .readsData(&ReadLevels<blsd5Control>)
            .method("CDJGhitHit2", &blsd5Control::CDJGhitHit2)
            .method("CDJGhitHit3", &blsd5Control::CDJGhitHit3)
            .method("CDJGhitHit4", &blsd5Control::CDJGhitHit4)
            .method("CDJGhitHit5", &blsd5Control::CDJGhitHit5);
    }

private:
    void CDJGhit1();
    void CDJGhitHit2();
    void CDJGhitHit3();
    void CDJGhitHit4();
    void CDJGhitHit5();
    // One shot of the fan, turned as it is taken.
    void Fan(std::span<const float> angles);
};

}  // namespace game
