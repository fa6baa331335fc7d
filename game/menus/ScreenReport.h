#pragma once

#include <nlohmann/json.hpp>

#include "engine/time/Engine.h"

namespace game::menus {

// What the active screen shows the player: on the home screen the equipped parts' levels, the
// balances and whether the preview fires, on the settlement screen the score and the reward. Null on other scenes.
nlohmann::json ScreenReport(engine::Engine& engine);

}  // namespace game::menus
