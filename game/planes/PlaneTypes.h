#pragma once

#include "engine/core/Registry.h"

namespace game {

// Makes every component type of the planes loadable from data.
void RegisterPlaneTypes(engine::Registry& registry);

}  // namespace game
