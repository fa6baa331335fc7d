#pragma once

#include "game/modules/ModulePools.h"
#include "game/modules/WeaponModule.h"

namespace game {

// A pair of curving missiles a volley from the module itself, the pair's keys by level (CDJGhit1
// to CDJGhit4; level 1 keeps the module's rotation). Level 5 fires the level-4 pair twice: with
// CurveMissile (CDJGhit4) and with the tighter CurveMissileTight (CDJGhit5).
class ymlzp5Control final : public WeaponModule {
public:
    // Its pool, placed in the scenes by its registration.
    using ScenePool = ymlzp5Pool;

    ymlzp5Control();

    void CDJGhit1();
    void CDJGhit2();
    void CDJGhit3();
    void CDJGhit4();
    void CDJGhit5();

    static void Reflect(engine::Reflection<ymlzp5Control>& r) {
        r.base<WeaponModule>().readsData(&ReadLevels<ymlzp5Control>);
    }

private:
    template <class Missile>
    void Pair(int level, bool ownRotation);
};

}  // namespace game
