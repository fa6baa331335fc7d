#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "game/modules/ModulePools.h"
#include "game/modules/WeaponModule.h"

namespace game {

// The opening fan module: every volley spreads eleven shots from Pos1, each with its own kind of
// FanShotMover, under the pool key of the power level.
class hqss5Control final : public WeaponModule {
public:
    // Its pool, placed in the scenes by its registration.
    using ScenePool = hqss5Pool;

    engine::ObjectRef<engine::Transform> Pos1;

    hqss5Control();

    static void Reflect(engine::Reflection<hqss5Control>& r) {
        r.base<WeaponModule>().readsData(&ReadLevels<hqss5Control>).field("Pos1", &hqss5Control::Pos1);
    }

private:
    void CDJGhit1();
};

}  // namespace game
