#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/time/Engine.h"

namespace game::menus {

// What the active screen shows the player: on the home screen the equipped parts' levels, the
// balances, whether the preview fires and what its shop, achievements and gift-code panels were
// answered; on the settlement screen the score and the reward. Null on other scenes.
nlohmann::json ScreenReport(engine::Engine& engine);

// One line of a run's scene visits (each with the `shown` of ScreenReport): the scenes in order,
// then each purchase, claim and gift-code answer and each settlement reward.
std::string SessionSummary(const nlohmann::json& visits);

}  // namespace game::menus
