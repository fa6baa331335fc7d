#include "game/modules/ymlzp5Control.h"

#include <array>
#include <cstddef>

#include "game/modules/CurveMissile.h"
#include "game/modules/ModulePools.h"

namespace game {

namespace {
constexpr std::array<WeaponModule::Timing, 5> kTimings{{{0.8f, 1.5f}, {0.6f, 1.4f}, {0.6f, 1.2f}, {0.4f, 1.0f},
                                                        {0.4f, 1.3f}}};
}  // namespace

ymlzp5Control::ymlzp5Control()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(ymlzp5Pool::Instance()); }}) {
    SetLevel(1, kTimings[0], [this] { CDJGhit1(); });
    SetLevel(2, kTimings[1], [this] { CDJGhit2(); });
    SetLevel(3, kTimings[2], [this] { CDJGhit3(); });
    SetLevel(4, kTimings[3], [this] { CDJGhit4(); });
    SetLevel(5, kTimings[4], [this] {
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
