#include "app/SceneLog.h"

#include <cmath>

#include "game/screens/ScreenReport.h"

namespace app {

void SceneLog::Note(engine::Engine& e) {
    if (visits_.empty() || visits_.back()["name"] != e.activeSceneName())
        visits_.push_back({{"name", e.activeSceneName()}, {"time", std::round(e.clock().time * 1000.0) / 1000.0}});
    if (auto shown = game::menus::ScreenReport(e); !shown.is_null()) visits_.back()["shown"] = std::move(shown);
}

}  // namespace app
