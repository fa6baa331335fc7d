#pragma once

#include <nlohmann/json.hpp>

#include "engine/time/Engine.h"

namespace app {

// Every engine and game component type the scenes may name.
void RegisterAllTypes(engine::Engine& e);
// The game's sections of the run report (`battle` where a battle manager exists).
void AddGameReport(engine::Engine& e, nlohmann::json& report);

}  // namespace app
