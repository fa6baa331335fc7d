#pragma once

#include <nlohmann/json.hpp>

#include "engine/time/Engine.h"

namespace game {

// The damage test dummy's run for a report: TIME, whether it runs, the totals per source and
// their damage per second; null when the scene has no active dummy.
nlohmann::json HitTestReport(engine::Engine& engine);

}  // namespace game
