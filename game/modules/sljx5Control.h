#pragma once

#include <string_view>

#include "engine/core/Reflection.h"
#include "game/modules/ModulePools.h"
#include "game/modules/Texts.h"
#include "game/modules/WeaponModule.h"

namespace game {

// The split shot module: one SplitShot a volley under the level's shot key, stored just before
// the shared routine runs. It copies the battle state at the head of each physics step; level 4
// counts down on level 3's countdown.
class sljx5Control final : public WeaponModule {
public:
    // Its pool, placed in the scenes by its registration.
    using ScenePool = sljxPool;

    sljx5Control();

    std::string_view currentKey() const { return key_; }

    static void Reflect(engine::Reflection<sljx5Control>& r) {
        r.base<WeaponModule>().readsData(&ReadLevels<sljx5Control>);
    }

private:
    void CDJGhit1();

    std::string_view key_ = modules::SljxShotKeys[0];
};

}  // namespace game
