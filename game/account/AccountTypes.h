#pragma once

#include "engine/core/Registry.h"

namespace game {

// The start screen's, the login's and the account screens' component types.
void RegisterAccountTypes(engine::Registry& registry);

}  // namespace game
