/*
 * Builds a JSON snapshot of the scene's damage test dummy, or null without one. TIME is read once,
 * so the rates are worked out from the same time that the report shows.
 */
#include "game/battle/HitTestReport.h"

#include "game/battle/hitTest.h"

namespace game {

nlohmann::json HitTestReport(engine::Engine& engine) {
    hitTest* dummy = engine.FindObjectOfType<hitTest>();
    if (!dummy) return nullptr;
    const float t = dummy->TIME;
    return {
        {"TIME", t},
        {"running", dummy->OKKK},
        {"totals",
         {{"PLANE", dummy->PLANE}, {"HUDUN", dummy->HUDUN}, {"FUWUQI", dummy->FUWUQI}, {"LIAOJI", dummy->LIAOJI}}},
        {"rates",
         {{"PLANE", hitTest::Rate(dummy->PLANE, t)},
          {"HUDUN", hitTest::Rate(dummy->HUDUN, t)},
          {"FUWUQI", hitTest::Rate(dummy->FUWUQI, t)},
          {"LIAOJI", hitTest::Rate(dummy->LIAOJI, t)}}},
    };
}

}  // namespace game
