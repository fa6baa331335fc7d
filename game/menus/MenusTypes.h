#pragma once

#include "engine/core/Registry.h"

namespace game {

// Makes the navigator, popups, codex and settings components loadable from data.
void RegisterMenusTypes(engine::Registry& registry);

}  // namespace game
