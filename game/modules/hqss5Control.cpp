// hqss5, one volley (the eleven-shot fan):
//  1. `WeaponModule::FixedUpdate` (WeaponModule.cpp) steps the level's countdown, 0.02 off each
//     physics step while fire is on, first at 0.1 s; at 0 `CDJGhit1`, then back to 2.2 / 1.8 / 1.5
//     / 1.2 / 0.6 s by level.
//  2. `CDJGhit1`: eleven copies of the level's key taken at `Pos1` before any is changed; the spawn
//     order gives each its mover (`FanShotMoverUp`, `L1`/`R1` .. `L5`/`R5`, FanShotMovers.h) and
//     sets its look's max-level trigger.
//  3. `FanShotMover` (FanShotMover.cpp): for `jiange` physics steps it drifts by `ho`/`ver`, then
//     flies up at `fast`; an enemy or the boundary deactivates it (`die`).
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
constexpr std::size_t kFan = 11;
}  // namespace

hqss5Control::hqss5Control() : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(hqss5Pool::Instance()); }}) {
    UseLevelsOf<hqss5Control>();
    SetLevels([this](int) { CDJGhit1(); });
}

void hqss5Control::CDJGhit1() {
    const auto key = modules::HqssShotKeys.at(std::size_t(LevelCopy - 1));
    if (!Pos1) throw engine::MissingObject("hqss5 has no Pos1");
    const engine::Vector3 at = Pos1->position();
    std::array<engine::GameObject*, kFan> fan{};
    for (auto& shot : fan) shot = &Take(key, at);
    // Spawn order gives each place its mover.
    using Kinds =
        std::tuple<FanShotMoverUp, FanShotMoverL1, FanShotMoverR1, FanShotMoverL2, FanShotMoverR2, FanShotMoverL3,
                   FanShotMoverR3, FanShotMoverL4, FanShotMoverR4, FanShotMoverL5, FanShotMoverR5>;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (Refit<std::tuple_element_t<I, Kinds>, FanShotMover>(*fan[I]), ...);
    }
    (std::make_index_sequence<kFan>{});
    for (engine::GameObject* shot : fan) {
        engine::Require<engine::Animator>(shot->transform().GetChild(0).gameObject(), "fan shot's look")
            .SetTrigger(battle::MaxLevelAnimTrigger);
    }
}

}  // namespace game
