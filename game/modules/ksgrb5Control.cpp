// ksgrb5, one volley (the rising emitters):
//  1. `WeaponModule::FixedUpdate` (WeaponModule.cpp) steps the level's countdown, 0.02 off each
//     physics step while fire is on, first at 0.1 s; at 0 `CDJGhit1`, then back to 2.0 / 1.8 / 1.7
//     / 1.6 / 1.1 s.
//  2. `CDJGhit1`: two "emitter" copies at `Pos1` and `Pos2`, each `Refit<ksgrbPoint>`.
//  3. `ksgrbPoint` (ksgrbPoint.cpp): rises at 7 units/s; `FindTar` by name from 0.1 s every 0.15 s
//     drops one shot from `ksgrb5Pool`; above y 5.5 every call ends and it goes back.
#include "game/modules/ksgrb5Control.h"

#include <array>
#include <cstddef>

#include "game/modules/ModulePools.h"
#include "game/modules/ksgrbPoint.h"

namespace game {

namespace {
engine::Transform& Required(const engine::ObjectRef<engine::Transform>& t, const char* name) {
    if (!t) throw engine::MissingObject(std::string("ksgrb5Control has no ") + name);
    return *t;
}
}  // namespace

ksgrb5Control::ksgrb5Control()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(ksgrb5Pool::Instance()); }}) {
    UseLevelsOf<ksgrb5Control>();
    SetLevels([this](int) { CDJGhit1(); });
}

void ksgrb5Control::CDJGhit1() {
    Guarded([&] {
        engine::GameObject& a = Take(modules::KsgrbEmitterKey, Required(Pos1, "Pos1").position());
        engine::GameObject& b = Take(modules::KsgrbEmitterKey, Required(Pos2, "Pos2").position());
        Refit<ksgrbPoint>(a);
        Refit<ksgrbPoint>(b);
    });
}

}  // namespace game
