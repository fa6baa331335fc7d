#include "game/modules/jzrm5Control.h"

#include <array>
#include <cstddef>

#include "game/modules/ModulePools.h"
#include "game/modules/jzrmB1.h"

namespace game {

namespace {
constexpr std::array<float, 5> kPeriods{3, 2.5f, 2, 1.5f, 0.5f};
}  // namespace

jzrm5Control::jzrm5Control()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(jzrm5Pool::Instance()); },
                    .muzzles = {{.holder = {}, .count = 1}},
                    .copiesAtStep = true,
                    .maxAnimation = true}) {
    SetLevels(kPeriods, [this](int level) { Shoot(level); });
    ShareCountdown(4, 3);
}

void jzrm5Control::Shoot(int level) {
    Refit<jzrmB1>(Take(modules::JzrmMissileKeys[std::size_t(level - 1)], Muzzle(0).position()));
}

}  // namespace game
