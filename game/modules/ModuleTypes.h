#pragma once

#include "engine/core/Registry.h"

namespace game {

// Makes the equipment modules' classes (modules, projectiles, effects, pools) loadable by name.
void RegisterModuleTypes(engine::Registry& registry);

}  // namespace game
