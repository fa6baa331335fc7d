// sljx5, one volley (the splitting shot):
//  1. `WeaponModule::FixedUpdate` (WeaponModule.cpp) steps the level's countdown, 0.02 off each
//     physics step while fire is on, first at 0.1 s (level 4 on level 3's); at 0 `CDJGhit1`, then
//     back to 0.6 s (0.32 s at level 5).
//  2. `CDJGhit1`: the level's key at muzzle 0 becomes a `SplitShot` (`BecomeSplitRole`).
//  3. `SplitShot` (SplitShot.cpp): 4 units/s; `fenlie` by name 0.7 s later: five fragments at
//     12-degree steps from its split point, then back; an enemy first: three at 15 degrees.
//  4. `SplitShotFragment` (SplitShotFragment.cpp): 6 units/s; on an enemy three `PlainShot`s at
//     -15, 0, 15 degrees (9 units/s through every enemy), then back.
#include "game/modules/sljx5Control.h"

#include <array>
#include <cstddef>

#include "game/modules/ModulePools.h"
#include "game/modules/SplitRoles.h"

namespace game {

sljx5Control::sljx5Control()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(sljxPool::Instance()); },
                    .muzzles = {{.holder = {}, .count = 1}},
                    .copiesAtStep = true,
                    .maxAnimation = true}) {
    UseLevelsOf<sljx5Control>();
    SetLevels([this](int level) {
        key_ = modules::SljxShotKeys[std::size_t(level - 1)];
        CDJGhit1();
    });
    ShareCountdown(4, 3);
}

void sljx5Control::CDJGhit1() { BecomeSplitRole<SplitShot>(Take(key_, Muzzle(0).position())); }

}  // namespace game
