#pragma once

#include <nlohmann/json.hpp>

#include "engine/time/Engine.h"

namespace game {

// The `modules` section of a run's report: for the shield, secondary and wingman slots the
// spawned module's class; for weapon modules their volleys by power level, routines that failed,
// copies taken and the damage enemies and bosses took from the slot's source (3 or 4); for
// shield modules what they did (strikes and drops, health healed, the revive, bursts). Null
// when the scene has no player control.
nlohmann::json ModuleReport(engine::Engine& engine);

}  // namespace game
