#include "game/modules/xhdd5Control.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include "engine/core/Require.h"
#include "game/modules/ModulePools.h"
#include "game/modules/xhddB1.h"

namespace game {

namespace {
constexpr std::array<float, 5> kPeriods{2.4f, 2.0f, 1.8f, 1.6f, 0.8f};
constexpr float kDrop = 0.1f;
constexpr float kLaunchZ = 1;
constexpr float kOuterOffset = 0.4f;
constexpr float kOuterFactor = 7;

xhddB1& MissileOf(engine::GameObject& missile) {
    return engine::Require<xhddB1>(missile, "missile");
}
}  // namespace

xhdd5Control::xhdd5Control()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(xhdd5Pool::Instance()); },
                    .muzzles = {{.count = 1}}}) {
    for (int level = 1; level <= 5; ++level)
        SetLevel(level, {.initial = 0.1f, .period = kPeriods[std::size_t(level - 1)]}, [this] { Salvo(); });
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
        default:
            return;
    }
}

}  // namespace game
