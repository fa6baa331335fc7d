#include "game/modules/zyzh5Control.h"

#include <array>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "game/modules/ModulePools.h"
#include "game/modules/zyzh5B1.h"

namespace game {

namespace {
constexpr std::array<float, 5> kPeriods{2.5f, 2.2f, 1.8f, 1.6f, 0.2f};
constexpr std::size_t kFirstFour = 4;
}  // namespace

zyzh5Control::zyzh5Control()
    : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(zyzh5Pool::Instance()); },
                    .muzzles = {{.holder = {0}, .count = kEmitters}},
                    .maxAnimation = true}) {
    SetLevels(kPeriods, [this](int level) { level < kLevels ? CDJGhit1() : CDJGhit2(); });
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
