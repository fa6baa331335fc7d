#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/modules/ModulePools.h"
#include "game/modules/WeaponModule.h"

namespace game {

// Two rising emitters (ksgrbPoint) a volley, one at Pos1 and one at Pos2; each drops a shot from
// the pool every 0.15 s until it passes y = 5.5. The level only sets the period.
class ksgrb5Control final : public WeaponModule {
public:
    // Its pool, placed in the scenes by its registration.
    using ScenePool = ksgrb5Pool;

    engine::ObjectRef<engine::Transform> Pos1;
    engine::ObjectRef<engine::Transform> Pos2;

    ksgrb5Control();

    void CDJGhit1();

    static void Reflect(engine::Reflection<ksgrb5Control>& r) {
        r.base<WeaponModule>()
            .readsData(&ReadLevels<ksgrb5Control>)
            .field("Pos1", &ksgrb5Control::Pos1)
            .field("Pos2", &ksgrb5Control::Pos2)
            .method(modules::CDJGhit1Method.data(), &ksgrb5Control::CDJGhit1);
    }
};

}  // namespace game
