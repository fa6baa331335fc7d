#pragma once

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/modules/ModulePools.h"
#include "game/modules/WeaponModule.h"

namespace game {

// The side gun: bursts of three straight shots at levels 1 to 4 with a fire animation on HIT,
// and at level 5 four angled shots, one now and three on the next frame. LEFT mirrors every
// angle.
class sszf5Control final : public WeaponModule {
public:
    // Its pool, placed in the scenes by its registration.
    using ScenePool = sszfPool;

    bool LEFT = false;
    engine::ObjectRef<engine::Animator> HIT;

    sszf5Control();

    static void Reflect(engine::Reflection<sszf5Control>& r) {
        r.base<WeaponModule>()
            .readsData(&ReadLevels<sszf5Control>)
            .field("LEFT", &sszf5Control::LEFT)
            .field("HIT", &sszf5Control::HIT)
            .method("CDJGhit1", &sszf5Control::CDJGhit1)
            .method("CDJGhit3", &sszf5Control::CDJGhit3)
            .method("CDJGhit4", &sszf5Control::CDJGhit4)
            .method("CDJGhit5", &sszf5Control::CDJGhit5);
    }

private:
    void CDJGhit1();
    void CDJGhit2();
    void CDJGhit3();
    void CDJGhit4();
    void CDJGhit5();
    // One shot under `key`, turned by `turn` (mirrored when LEFT); `flash` plays the fire
    // animation first.
    void Shoot(std::string_view key, float turn, bool flash);
};

}  // namespace game
