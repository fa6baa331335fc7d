// blsd5, one volley (the fan gun):
//  1. `WeaponModule::FixedUpdate` (WeaponModule.cpp) steps the level's countdown, 0.02 off each
//     physics step while fire is on, first at 0.1 s; at 0 `CDJGhit1`, and the countdown back to 1.2
//     / 1.0 / 0.8 / 0.7 / 0.65 s by level.
//  2. `CDJGhit1`: the level's fan now (`CDJGhitHit2` 2 shots at +-4, `CDJGhitHit3` 3, `CDJGhitHit4`
//     4, `CDJGhitHit5` 5 at 6-degree steps) and again by name 0.12 / 0.23 s later (levels 2 to 4:
//     0.1 / 0.2 s; level 5: 0.15 / 0.3 / 0.45 s).
//  3. `Fan`: each shot `Take`n from `blsd5Pool` at muzzle 0, turned; the copy keeps its template's
//     `blsd5B1` (blsd5B1.cpp), 12 units/s up.
//  4. On an enemy: the "impact" copy at the shot's child 0, the shot back (`HuiShou`).
#include "game/modules/blsd5Control.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/Log.h"
#include "game/modules/ModulePools.h"

namespace game {

namespace {
// The fan of each level, repeated after the level's delays.
constexpr std::array<std::string_view, 5> kFans{modules::CDJGhitHit2Method, modules::CDJGhitHit3Method,
                                                modules::CDJGhitHit4Method, modules::CDJGhitHit5Method,
                                                modules::CDJGhitHit5Method};

constexpr std::array<float, 2> kFan2{-4, 4};
constexpr std::array<float, 3> kFan3{-7, 0, 7};
constexpr std::array<float, 4> kFan4{-7.5f, -2.5f, 2.5f, 7.5f};
constexpr std::array<float, 5> kFan5{-12, -6, 0, 6, 12};
}  // namespace

blsd5Control::blsd5Control()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(blsd5Pool::Instance()); },
                    .muzzles = {{.holder = {}, .count = 1}},
                    .maxAnimation = true}) {
    UseLevelsOf<blsd5Control>();
    SetLevels([this](int) { CDJGhit1(); });
}

void blsd5Control::CDJGhit1() {
    if (LevelCopy < 1 || LevelCopy > kLevels) return;
    const std::string_view fan = kFans[std::size_t(LevelCopy - 1)];
    switch (LevelCopy) {
        case 1: CDJGhitHit2(); break;
        case 2: CDJGhitHit3(); break;
        case 3: CDJGhitHit4(); break;
        default: CDJGhitHit5(); break;
    }
    for (float delay : LevelData(LevelCopy).repeats) Invoke(fan, delay);
}

void blsd5Control::Fan(std::span<const float> angles) {
    Guarded([&] {
        for (float angle : angles) Take(modules::BlsdShotKey, Muzzle(0).position(), angle);
    });
}

void blsd5Control::CDJGhitHit2() {
    Fan(kFan2);
    engine::Debug::Log(modules::BlsdPairLog);
}

void blsd5Control::CDJGhitHit3() { Fan(kFan3); }

// All four are taken before any is turned: a key with fewer than four copies hands one object
// out twice, and it takes both turns.
void blsd5Control::CDJGhitHit4() {
    Guarded([&] {
        std::array<engine::GameObject*, kFan4.size()> shots{};
        for (auto& shot : shots) shot = &Take(modules::BlsdShotKey, Muzzle(0).position());
        for (std::size_t i = 0; i < shots.size(); ++i) shots[i]->transform().Rotate(kFan4[i]);
    });
}

void blsd5Control::CDJGhitHit5() { Fan(kFan5); }

}  // namespace game
