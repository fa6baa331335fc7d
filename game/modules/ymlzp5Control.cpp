// ymlzp5, one volley (the curving pairs):
//  1. `WeaponModule::FixedUpdate` (WeaponModule.cpp) steps the level's countdown, 0.02 off each
//     physics step while fire is on, first at 0.1 s from 0.8 / 0.6 / 0.6 / 0.4 / 0.4 s; at 0 the
//     level's `CDJGhit1` .. `CDJGhit4`, at level 5 `CDJGhit4` and `CDJGhit5`; back to 1.5 / 1.4 /
//     1.2 / 1.0 / 1.3 s.
//  2. `Pair`: the level's two keys at the module, `Refit` to `CurveMissile` (`CDJGhit5`:
//     `CurveMissileTight`).
//  3. `CurveFlight::Start` (CurveMissile.cpp): `initAll` picks the target (nearest enemy below y 4,
//     else 8 ahead) and the curve; `init` by name in the next frame starts the flight.
//  4. Each step along the Bezier curve; past 1.01 or at the boundary back (`die`); an enemy gets
//     the pair's hit effect, which hands itself back 0.2 s later (`HitEffectAutoHide`).
#include "game/modules/ymlzp5Control.h"

#include <array>
#include <cstddef>

#include "game/modules/CurveMissile.h"
#include "game/modules/ModulePools.h"

namespace game {

ymlzp5Control::ymlzp5Control()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(ymlzp5Pool::Instance()); }}) {
    UseLevelsOf<ymlzp5Control>();
    SetLevel(1, TimingAt(1), [this] { CDJGhit1(); });
    SetLevel(2, TimingAt(2), [this] { CDJGhit2(); });
    SetLevel(3, TimingAt(3), [this] { CDJGhit3(); });
    SetLevel(4, TimingAt(4), [this] { CDJGhit4(); });
    SetLevel(5, TimingAt(5), [this] {
        CDJGhit4();
        CDJGhit5();
    });
}

template <class Missile>
void ymlzp5Control::Pair(int level, bool ownRotation) {
    Guarded([&] {
        const CurvePair& keys = CurvePairOf(level);
        const engine::Vector3 at = transform().position();
        const float rotation = ownRotation ? transform().rotation() : 0;
        engine::GameObject& first = Take(keys.first, at, rotation);
        engine::GameObject& second = Take(keys.second, at, rotation);
        Refit<Missile, CurveMissile, CurveMissileTight>(first);
        Refit<Missile, CurveMissile, CurveMissileTight>(second);
    });
}

void ymlzp5Control::CDJGhit1() { Pair<CurveMissile>(1, true); }
void ymlzp5Control::CDJGhit2() { Pair<CurveMissile>(2, false); }
void ymlzp5Control::CDJGhit3() { Pair<CurveMissile>(3, false); }
void ymlzp5Control::CDJGhit4() { Pair<CurveMissile>(4, false); }
void ymlzp5Control::CDJGhit5() { Pair<CurveMissileTight>(4, false); }

}  // namespace game
