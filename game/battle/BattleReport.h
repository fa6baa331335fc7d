#pragma once

#include <nlohmann/json.hpp>

#include "engine/time/Engine.h"

namespace game {

// The `battle` section of a run's report; null when the scene has no battle manager.
nlohmann::json BattleReport(engine::Engine& engine);

}  // namespace game
