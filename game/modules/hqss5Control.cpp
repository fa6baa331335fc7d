#include "game/modules/hqss5Control.h"

#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Require.h"
#include "game/battle/Texts.h"
#include "game/modules/FanShotMovers.h"
#include "game/modules/ModulePools.h"

namespace game {

namespace {
constexpr std::array<float, 5> kPeriods{2.2f, 1.8f, 1.5f, 1.2f, 0.6f};
constexpr std::size_t kFan = 11;
}  // namespace

hqss5Control::hqss5Control() : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(hqss5Pool::Instance()); }}) {
    SetLevels(kPeriods, [this](int) { CDJGhit1(); });
}

void hqss5Control::CDJGhit1() {
    const auto key = modules::HqssShotKeys.at(std::size_t(LevelCopy - 1));
    if (!Pos1) throw engine::MissingObject("hqss5 has no Pos1");
    const engine::Vector3 at = Pos1->position();
    std::array<engine::GameObject*, kFan> fan{};
    for (auto& shot : fan) shot = &Take(key, at);
    // Spawn order gives each place its mover.
    using Kinds = std::tuple<FanShotMoverUp, FanShotMoverL1, FanShotMoverR1, FanShotMoverL2, FanShotMoverR2,
                             FanShotMoverL3, FanShotMoverR3, FanShotMoverL4, FanShotMoverR4, FanShotMoverL5,
                             FanShotMoverR5>;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (Refit<std::tuple_element_t<I, Kinds>, FanShotMover>(*fan[I]), ...);
    }(std::make_index_sequence<kFan>{});
    for (engine::GameObject* shot : fan) {
        engine::Require<engine::Animator>(shot->transform().GetChild(0).gameObject(), "fan shot's look")
            .SetTrigger(battle::MaxLevelAnimTrigger);
    }
}

}  // namespace game
