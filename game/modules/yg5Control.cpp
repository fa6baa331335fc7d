// yg5, one volley (the waiting row):
//  1. `WeaponModule::FixedUpdate` (WeaponModule.cpp) steps the level's countdown, 0.02 off each
//     physics step while fire is on, first at 0.1 s from 0.8 / 0.6 / 0.6 / 0.4 / 0.4 s; at 0
//     `CDJGhit1` (three shots) or, at level 5, `CDJGhit2` (six, the max key); back to 2.8 / 2.6 /
//     2.4 / 2.0 / 1.45 s.
//  2. `Row`: one copy at each muzzle, `Refit<ygyh5B1>`, held under the module.
//  3. `ygyh5B1` (ygyh5B1.cpp): `StartMove` by name 1 s later lets go, turns to the nearest enemy
//     right of x -2 and flies at 6 units/s.
#include "game/modules/yg5Control.h"

#include <array>
#include <cstddef>

#include "game/modules/ModulePools.h"
#include "game/modules/ygyh5B1.h"

namespace game {

namespace {
constexpr std::size_t kRow = 3;
constexpr std::size_t kMaxRow = 6;
}  // namespace

yg5Control::yg5Control()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(ygyh5Pool::Instance()); },
                    .muzzles = {{.count = int(kMaxRow)}}}) {
    UseLevelsOf<yg5Control>();
    SetLevels([this](int level) { level < kLevels ? CDJGhit1() : CDJGhit2(); });
}

void yg5Control::CDJGhit1() { Row(modules::YgShotKey, kRow); }
void yg5Control::CDJGhit2() { Row(modules::YgMaxShotKey, kMaxRow); }

void yg5Control::Row(std::string_view key, std::size_t shots) {
    Guarded([&] {
        for (std::size_t i = 0; i < shots; ++i) {
            engine::GameObject& shot = Take(key, Muzzle(i).position());
            Refit<ygyh5B1>(shot);
            shot.transform().SetParent(&transform(), true);
        }
    });
}

}  // namespace game
