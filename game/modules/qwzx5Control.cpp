// qwzx5, one volley (the burst gun):
//  1. `WeaponModule::FixedUpdate` (WeaponModule.cpp) steps the level's countdown, 0.02 off each
//     physics step while fire is on, first at 0.1 s; at 0 `Shoot(level)` and the level's routine
//     (`CDJGhit1` .. `CDJGhit5`) by name at 0.08 / 0.16 s (level 5: 0.02, 0.04, 0.06, 0.08 s); the
//     countdown back to 0.8 .. 0.4 s.
//  2. `Shoot`: the level's key at muzzle 0, `Refit<qwzxB1>`; at level 5 each shot turns 8 degrees
//     more, five places round (`Right` picks the side).
//  3. `qwzxB1` (qwzxB1.cpp): 10 units/s up, 8 while the battle is at full power.
//  4. Max level: `WeaponModule::StepMaxAnimation` sets the animator's trigger; `allowEnding` 2 s
//     on.
#include "game/modules/qwzx5Control.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "game/modules/ModulePools.h"
#include "game/modules/qwzxB1.h"

namespace game {

namespace {
// The routine each level repeats by name after its delays.
constexpr std::array<std::string_view, 5> kRoutines{modules::CDJGhit1Method, modules::CDJGhit2Method,
                                                    modules::CDJGhit3Method, modules::CDJGhit4Method,
                                                    modules::CDJGhit5Method};
}  // namespace

qwzx5Control::qwzx5Control()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(qwzx5Pool::Instance()); },
                    .muzzles = {{.holder = {}, .count = 1}},
                    .maxAnimation = true}) {
    UseLevelsOf<qwzx5Control>();
    SetLevels([this](int level) {
        Shoot(level);
        for (float delay : LevelData(level).repeats) Invoke(kRoutines[std::size_t(level - 1)], delay);
    });
}

void qwzx5Control::Shoot(int level) {
    Guarded([&] {
        const auto key = modules::QwzxShotKeys[std::size_t(level - 1)];
        engine::GameObject& shot = Take(key, Muzzle(0).position());
        Refit<qwzxB1>(shot);
        if (level != kLevels) return;
        shot.transform().Rotate((Right ? 1 : -1) * kOffsetStep * float(index_));
        index_ = (index_ + 1) % kOffsets;
    });
}

}  // namespace game
