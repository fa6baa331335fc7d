// hxp5, one volley (the aimed wingman):
//  1. `WeaponModule::FixedUpdate` (WeaponModule.cpp) steps the level's countdown, 0.02 off each
//     physics step while fire is on, first at 0.1 s; at 0 `CDJGhit1`, and `CDJGhit1` again by name
//     at the level's repeats (none; 0.2 s; 0.2, 0.4 s twice; 0.16, 0.33, 0.48 s at level 5); the
//     countdown back to 1.8 .. 1.33 s.
//  2. `CDJGhit1`: aims at the nearest enemy (`ChooseEnemy`, EnemySearch.h; none: straight up),
//     takes an "hxp" shot at `Pos1`, `Refit<hxp5B1>`, turned to the aim.
//  3. `hxp5B1` (hxp5B1.cpp): 11 units/s; on its first enemy a hit effect from the pool near it,
//     then back (`HuiShou`); also back above y 6 or at the boundary.
#include "game/modules/hxp5Control.h"

#include <array>
#include <cstddef>
#include <vector>

#include "game/battle/Aim.h"
#include "game/modules/EnemySearch.h"
#include "game/modules/ModulePools.h"
#include "game/modules/hxp5B1.h"

namespace game {

hxp5Control::hxp5Control() : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(hxp5Pool::Instance()); }}) {
    UseLevelsOf<hxp5Control>();
    SetLevels([this](int level) {
        CDJGhit1();
        for (float delay : LevelData(level).repeats) Invoke(modules::CDJGhit1Method, delay);
    });
}

void hxp5Control::CDJGhit1() {
    Guarded([&] {
        if (!Pos1) throw engine::MissingObject("hxp5Control has no Pos1");
        const engine::Vector3 at = transform().position();
        const engine::GameObject* enemy = ChooseEnemy(at);
        // No enemy (or one exactly at the module) aims straight up.
        const float aim = enemy ? AngleOf(at, enemy->transform().position()) : kAimUpAngle;
        engine::GameObject& shot = Take(modules::HxpShotKey, Pos1->position());
        Refit<hxp5B1>(shot);
        shot.transform().Rotate(aim + 90);
    });
}

}  // namespace game
