// xhdd5, one salvo (the seeking pairs):
//  1. `WeaponModule::FixedUpdate` (WeaponModule.cpp) steps the level's countdown, 0.02 off each
//     physics step while fire is on, first at 0.1 s; at 0 `Salvo`, then back to 2.4 / 2.0 / 1.8 /
//     1.6 / 0.8 s. `AfterFiringStep` sets `number` to the level + 1 after every step, so a salvo
//     follows the previous step's level.
//  2. `Salvo` by `number`: 2, one outer pair; 3, `Level53` now and `Level51` 0.055 s on; 4,
//     `Level53`, then `Level52` and `Level51` at 0.048 s steps; 5 and 6, the outer pair and
//     `Level53`, `Level52`, `Level51` at 0.045 s steps (6 with the max key).
//  3. `Pair`: two missiles either side of muzzle 0, turned apart by the angle step,
//     `xhddB1::Relaunch` (xhddB1.cpp): `FindTar` by name from 0.3 s every 0.02 s until a target
//     below y 5 and right of x -2; until then 6 units/s ahead.
//  4. With a target: the turn rate grows by height, the missile steers at it; an enemy or the
//     boundary hands it back (`huishou`).
#include "game/modules/xhdd5Control.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include "engine/core/Require.h"
#include "game/modules/ModulePools.h"
#include "game/modules/xhddB1.h"

namespace game {

namespace {
constexpr float kDrop = 0.1f;
constexpr float kLaunchZ = 1;
constexpr float kOuterOffset = 0.4f;
constexpr float kOuterFactor = 7;

xhddB1& MissileOf(engine::GameObject& missile) { return engine::Require<xhddB1>(missile, "missile"); }
}  // namespace

xhdd5Control::xhdd5Control()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(xhdd5Pool::Instance()); }, .muzzles = {{.count = 1}}}) {
    UseLevelsOf<xhdd5Control>();
    SetLevels([this](int) { Salvo(); });
}

void xhdd5Control::Pair(float d, float f) {
    Guarded([&] {
        const std::string_view key = MaxKey ? modules::XhddMaxMissileKey : modules::XhddMissileKey;
        const engine::Vector3 c = Muzzle(0).position();
        engine::GameObject& left = Take(key, {c.x - d, c.y - kDrop, kLaunchZ});
        engine::GameObject& right = Take(key, {c.x + d, c.y - kDrop, kLaunchZ});
        MissileOf(left).Relaunch();
        MissileOf(right).Relaunch();
        left.transform().Rotate(f * AngleStep);
        right.transform().Rotate(-f * AngleStep);
    });
}

void xhdd5Control::Level53() { Pair(0.3f, 5); }
void xhdd5Control::Level52() { Pair(0.2f, 3); }
void xhdd5Control::Level51() { Pair(0.1f, 1); }

void xhdd5Control::Salvo() {
    auto later = [&](std::initializer_list<std::string_view> pairs) {
        float delay = DelayStep;
        for (std::string_view pair : pairs) {
            Invoke(pair, delay);
            delay += DelayStep;
        }
    };
    switch (number) {
        case 2:
            MaxKey = false;
            AngleStep = 6;
            Pair(kOuterOffset, kOuterFactor);
            return;
        case 3:
            MaxKey = false;
            AngleStep = 8;
            DelayStep = 0.055f;
            Level53();
            later({modules::Level51Method});
            return;
        case 4:
            MaxKey = false;
            AngleStep = 8;
            DelayStep = 0.048f;
            Level53();
            later({modules::Level52Method, modules::Level51Method});
            return;
        case 5:
        case 6:
            MaxKey = number == 6;
            AngleStep = 5;
            if (number == 5) DelayStep = 0.045f;
            Pair(kOuterOffset, kOuterFactor);
            later({modules::Level53Method, modules::Level52Method, modules::Level51Method});
            return;
        default: return;
    }
}

}  // namespace game
