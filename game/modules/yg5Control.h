#pragma once

#include <string_view>

#include "game/modules/ModulePools.h"
#include "game/modules/WeaponModule.h"

namespace game {

// A row of delayed aimed shots (ygyh5B1) at its child points, carried by the module for 1 s:
// three at children 0 to 2 at levels 1 to 4 (CDJGhit1), six at children 0 to 5 with the level-5
// key at level 5 (CDJGhit2).
class yg5Control final : public WeaponModule {
public:
    // Its pool, placed in the scenes by its registration.
    using ScenePool = ygyh5Pool;

    yg5Control();

    void CDJGhit1();
    void CDJGhit2();

    static void Reflect(engine::Reflection<yg5Control>& r) {
        r.base<WeaponModule>().readsData(&ReadLevels<yg5Control>);
    }

private:
    void Row(std::string_view key, std::size_t shots);
};

}  // namespace game
