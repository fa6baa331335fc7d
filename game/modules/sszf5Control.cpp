// sszf5, one volley (the side gun):
//  1. `WeaponModule::FixedUpdate` (WeaponModule.cpp) steps the level's countdown, 0.02 off each
//     physics step while fire is on, first at 0.1 s; at 0 `CDJGhit1` and `CDJGhit1` by name at 0.08
//     and 0.16 s; back to 0.8 .. 0.5 s. Level 5 (first at 0.5 s, then every 0.4 s): `CDJGhit2` at
//     17 degrees, `CDJGhit3` (23), `CDJGhit4` (11) and `CDJGhit5` (29) by name in the next frame.
//  2. `Shoot`: the flash trigger on `HIT` (its child), the key at muzzle 0, `Refit<sszf5B1>`,
//     turned (mirrored when `LEFT`).
//  3. `sszf5B1` (sszf5B1.cpp): 12 units/s (10 at full power); a hit effect on each enemy.
#include "game/modules/sszf5Control.h"

#include <array>
#include <cstddef>

#include "game/modules/ModulePools.h"
#include "game/modules/Texts.h"
#include "game/modules/sszf5B1.h"

namespace game {

sszf5Control::sszf5Control()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(sszfPool::Instance()); },
                    .muzzles = {{.holder = {}, .count = 1}},
                    .maxAnimation = true}) {
    UseLevelsOf<sszf5Control>();
    for (int level = 1; level < kLevels; ++level)
        SetLevel(level, TimingAt(level), [this, level] {
            CDJGhit1();
            for (float delay : LevelData(level).repeats) Invoke(modules::CDJGhit1Method, delay);
        });
    SetLevel(kLevels, TimingAt(kLevels), [this] {
        CDJGhit2();
        Invoke(modules::CDJGhit3Method, 0);
        Invoke(modules::CDJGhit4Method, 0);
        Invoke(modules::CDJGhit5Method, 0);
    });
}

void sszf5Control::Shoot(std::string_view key, float turn, bool flash) {
    Guarded([&] {
        if (flash) {
            if (!HIT) throw engine::MissingObject("sszf5 has no HIT animator");
            HIT->SetTrigger(modules::MuzzleFlashTrigger);
        }
        engine::GameObject& shot = Take(key, Muzzle(0).position());
        Refit<sszf5B1>(shot);
        shot.transform().Rotate(LEFT ? -turn : turn);
    });
}

void sszf5Control::CDJGhit1() { Shoot(modules::SszfShotKey, 0, true); }
void sszf5Control::CDJGhit2() { Shoot(modules::SszfAngledKey, 17, true); }
void sszf5Control::CDJGhit3() { Shoot(modules::SszfAngledKey, 23, false); }
void sszf5Control::CDJGhit4() { Shoot(modules::SszfAngledKey, 11, false); }
void sszf5Control::CDJGhit5() { Shoot(modules::SszfAngledKey, 29, false); }

}  // namespace game
