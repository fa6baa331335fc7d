#include "game/modules/sljx5Control.h"

#include <array>
#include <cstddef>

#include "game/modules/ModulePools.h"
#include "game/modules/SplitRoles.h"

namespace game {

namespace {
constexpr std::array<float, 5> kPeriods{0.6f, 0.6f, 0.6f, 0.6f, 0.32f};
}  // namespace

sljx5Control::sljx5Control()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(sljxPool::Instance()); },
                    .muzzles = {{.holder = {}, .count = 1}},
                    .copiesAtStep = true,
                    .maxAnimation = true}) {
    SetLevels(kPeriods, [this](int level) {
        key_ = modules::SljxShotKeys[std::size_t(level - 1)];
        CDJGhit1();
    });
    ShareCountdown(4, 3);
}

void sljx5Control::CDJGhit1() { BecomeSplitRole<SplitShot>(Take(key_, Muzzle(0).position())); }

}  // namespace game
