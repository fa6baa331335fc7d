#pragma once

#include <nlohmann/json.hpp>

#include "engine/time/Engine.h"

namespace game {

// The `planes` section of a run's report: the loadout as applied, the spawned parts, the plane's
// shots and firing time by power level, where the finger left the player, and the glide (time
// scale, overlay, finger down). Null when the scene has no player control.
nlohmann::json PlaneReport(engine::Engine& engine);

}  // namespace game
