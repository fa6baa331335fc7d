#pragma once

#include "engine/core/Registry.h"

namespace game {

// Makes every component type of the battle core loadable from data.
void RegisterBattleTypes(engine::Registry& registry);

}  // namespace game
