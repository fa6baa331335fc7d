#pragma once

#include "engine/core/GameObject.h"
#include "game/battle/Texts.h"

namespace game {

// The damage source a shot's tag stands for: 1 plane, 2 shield part, 3 secondary weapon,
// 4 wingman, 5 flat damage; 0 for anything that is not a player shot.
inline int DamageSourceOf(const engine::GameObject& shot) {
    if (shot.CompareTag(battle::PlaneShotTag)) return 1;
    if (shot.CompareTag(battle::HuDunShotTag)) return 2;
    if (shot.CompareTag(battle::FuwuqiShotTag)) return 3;
    if (shot.CompareTag(battle::LiaojiShotTag)) return 4;
    if (shot.CompareTag(battle::FlatShotTag)) return 5;
    return 0;
}

}  // namespace game
