#pragma once

#include "engine/core/Registry.h"

namespace game {

// Makes every component type of the enemies and waves loadable from data.
void RegisterEnemyTypes(engine::Registry& registry);

}  // namespace game
