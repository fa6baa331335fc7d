#pragma once

#include "engine/core/Registry.h"

namespace game {

// Makes every component type of the bosses loadable from data.
void RegisterBossTypes(engine::Registry& registry);

}  // namespace game
