#pragma once

#include <string_view>

#include "game/modules/ModulePools.h"
#include "game/modules/WeaponModule.h"

namespace game {

// Four pairs of shots a volley in a widening V from children 0 and 1 (±32°, ±40°, ±48°, ±56°);
// each level has its own key, stored just before the shared volley runs. The shots (cjzyB1)
// turn 95° at the side walls.
class cjzyControl final : public WeaponModule {
public:
    // Its pool, placed in the scenes by its registration.
    using ScenePool = cjzyPool;

    cjzyControl();

    std::string_view currentKey() const { return CurrentKey; }

    static void Reflect(engine::Reflection<cjzyControl>& r) {
        r.base<WeaponModule>().readsData(&ReadLevels<cjzyControl>);
    }

private:
    void Volley();

    std::string_view CurrentKey = modules::CjzyShotKey1;
};

}  // namespace game
