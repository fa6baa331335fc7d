#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/modules/ModulePools.h"
#include "game/modules/WeaponModule.h"

namespace game {

// Single shots from Pos1 aimed at the enemy nearest the module when each is fired; higher levels
// repeat the shot by name within a volley (level 2: after 0.2 s; 3 and 4: 0.2, 0.4 s; 5: 0.16,
// 0.33, 0.48 s). The whole routine is guarded, so a missing key costs one line per shot and the
// countdown goes on.
class hxp5Control final : public WeaponModule {
public:
    // Its pool, placed in the scenes by its registration.
    using ScenePool = hxp5Pool;

    engine::ObjectRef<engine::Transform> Pos1;
    engine::ObjectRef<engine::Transform> Pos2;

    hxp5Control();

    void CDJGhit1();

    static void Reflect(engine::Reflection<hxp5Control>& r) {
        r.base<WeaponModule>()
            .readsData(&ReadLevels<hxp5Control>)
            .field("Pos1", &hxp5Control::Pos1)
            .field("Pos2", &hxp5Control::Pos2)
            .method(modules::CDJGhit1Method.data(), &hxp5Control::CDJGhit1);
    }
};

}  // namespace game
