#pragma once

#include "engine/core/Registry.h"

namespace game {

// Makes the home, warehouse, codex and settlement screens' components loadable from data.
void RegisterScreenTypes(engine::Registry& registry);

}  // namespace game
