/*
 * Builds the JSON list of scene visits, adding one when the active scene's name changes and later
 * attaching what its screen showed.
 */
#include "app/SceneLog.h"

#include <cmath>

#include "game/screens/ScreenReport.h"

namespace app {

void SceneLog::AfterFrame(engine::Engine& e) {
    if (started_ && visiting_ == e.activeSceneName()) return;
    started_ = true;
    visiting_ = e.activeSceneName();
    // Rounded to milliseconds: 12.34567 is kept as 12.346.
    visits_.push_back({{"name", visiting_}, {"time", std::round(e.clock().time * 1000.0) / 1000.0}});
}

void SceneLog::KeepShown(engine::Engine& e) {
    if (visits_.empty()) return;
    if (auto shown = game::menus::ScreenReport(e); !shown.is_null()) visits_.back()["shown"] = std::move(shown);
}

}  // namespace app
