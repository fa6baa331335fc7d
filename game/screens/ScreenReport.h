#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/time/Engine.h"

namespace game::menus {

// What the active screen shows the player: on the home screen the equipped parts' levels, the
// balances and stamina, whether the preview fires and what its shop, achievements and gift-code
// panels were answered; in the warehouse every shown card (item, name, cost and its currency,
// level, state) and every upgrade (level and cost shown, balance before and after, what was
// charged); in the codex the entries and the items chosen; in a battle the parts and what the
// modules fired; on the settlement screen the score and the reward. Null on other scenes.
nlohmann::json ScreenReport(engine::Engine& engine);

// The display name of a scene ("out" is the start screen).
std::string SceneTitle(std::string_view scene);

// One line of a run's scene visits (each with the `shown` of ScreenReport), in the names the
// player reads: the screens in order, then each purchase, claim and gift-code answer, upgrade,
// battle loadout and settlement reward.
std::string SessionSummary(const nlohmann::json& visits);

}  // namespace game::menus
