#pragma once

#include <nlohmann/json.hpp>

#include "engine/time/Engine.h"

namespace game {

// The `stages` section of a run's report: the stage the director is in, its waves so far, what it
// did and when (stage opened, boss warning, boss created), and the boss on the field with its bar.
// Null when the scene has no director.
nlohmann::json StageReport(engine::Engine& engine);

}  // namespace game
