// zyzh5, one volley (the emitter shots):
//  1. `WeaponModule::FixedUpdate` (WeaponModule.cpp) steps the level's countdown, 0.02 off each
//     physics step while fire is on, first at 0.1 s; at 0 `CDJGhit1` (levels 1-4) or `CDJGhit2`
//     (5); back to 2.5 / 2.2 / 1.8 / 1.6 / 0.2 s.
//  2. `CDJGhit1`: one shot at each of the first four emitters, parented to it; `CDJGhit2` one max
//     shot at the last emitter.
//  3. `zyzh5B1` (zyzh5B1.cpp) has no motion: the emitter carries it, its animation moves it and
//     calls `die` at its end.
#include "game/modules/zyzh5Control.h"

#include <array>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "game/modules/ModulePools.h"
#include "game/modules/zyzh5B1.h"

namespace game {

namespace {
constexpr std::size_t kFirstFour = 4;
}  // namespace

zyzh5Control::zyzh5Control()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(zyzh5Pool::Instance()); },
                    .muzzles = {{.holder = {0}, .count = kEmitters}},
                    .maxAnimation = true}) {
    UseLevelsOf<zyzh5Control>();
    SetLevels([this](int level) { level < kLevels ? CDJGhit1() : CDJGhit2(); });
}

void zyzh5Control::CDJGhit1() {
    std::array<engine::GameObject*, kFirstFour> shots{};
    for (std::size_t i = 0; i < kFirstFour; ++i) shots[i] = &Take(modules::ZyzhShotKey, Muzzle(i).position());
    for (std::size_t i = 0; i < kFirstFour; ++i) shots[i]->transform().SetParent(&Muzzle(i), true);
}

void zyzh5Control::CDJGhit2() {
    engine::Transform& emitter = Muzzle(kEmitters - 1);
    Take(modules::ZyzhMaxShotKey, emitter.position()).transform().SetParent(&emitter, true);
}

}  // namespace game
