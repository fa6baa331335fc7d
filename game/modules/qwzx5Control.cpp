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
struct Burst {
    float period;
    std::string_view routine;
    std::array<float, 4> repeats;  // delays after the volley; 0 ends the list
};
constexpr std::array<Burst, 5> kBursts{{
    {0.8f, modules::CDJGhit1Method, {0.08f, 0.16f}},
    {0.7f, modules::CDJGhit2Method, {0.07f, 0.14f}},
    {0.6f, modules::CDJGhit3Method, {0.06f, 0.12f}},
    {0.5f, modules::CDJGhit4Method, {0.05f, 0.10f}},
    {0.4f, modules::CDJGhit5Method, {0.02f, 0.04f, 0.06f, 0.08f}},
}};
}  // namespace

qwzx5Control::qwzx5Control()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(qwzx5Pool::Instance()); },
                    .muzzles = {{.holder = {}, .count = 1}},
                    .maxAnimation = true}) {
    for (int level = 1; level <= kLevels; ++level) {
        const Burst& b = kBursts[std::size_t(level - 1)];
        SetLevel(level, {.initial = 0.1f, .period = b.period}, [this, level, b] {
            Shoot(level);
            for (float delay : b.repeats)
                if (delay > 0) Invoke(b.routine, delay);
        });
    }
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
