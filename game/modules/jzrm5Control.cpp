// jzrm5, one volley (the ramping missile):
//  1. `WeaponModule::FixedUpdate` (WeaponModule.cpp) steps the level's countdown, 0.02 off each
//     physics step while fire is on, first at 0.1 s (level 4 on level 3's countdown); at 0 `Shoot`,
//     then back to 3 / 2.5 / 2 / 1.5 / 0.5 s.
//  2. `Shoot`: the level's missile key at muzzle 0, `Refit<jzrmB1>`.
//  3. `RampShot::Start` (RampShot.cpp) calls `settimeOut` by name in the next frame: `go` on; each
//     step `ttt` grows by 0.003 (0.02 for the level-5 key), speed 5 x `ttt`.
//  4. `jzrmB1` (jzrmB1.cpp) on its first enemy: its level's hit effect near it, then gone.
#include "game/modules/jzrm5Control.h"

#include <array>
#include <cstddef>

#include "game/modules/ModulePools.h"
#include "game/modules/jzrmB1.h"

namespace game {

jzrm5Control::jzrm5Control()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(jzrm5Pool::Instance()); },
                    .muzzles = {{.holder = {}, .count = 1}},
                    .copiesAtStep = true,
                    .maxAnimation = true}) {
    UseLevelsOf<jzrm5Control>();
    SetLevels([this](int level) { Shoot(level); });
    ShareCountdown(4, 3);
}

void jzrm5Control::Shoot(int level) {
    Refit<jzrmB1>(Take(modules::JzrmMissileKeys[std::size_t(level - 1)], Muzzle(0).position()));
}

}  // namespace game
