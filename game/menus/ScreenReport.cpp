/*
 * Builds a JSON summary by asking the engine for the live screen object and copying the values it
 * holds. The home screen is tried before the settlement screen, so it wins should both exist.
 */
#include "game/menus/ScreenReport.h"

#include "game/battle/GameManager.h"
#include "game/menus/ControlAll_HomeShow.h"
#include "game/menus/getGold.h"

namespace game::menus {

nlohmann::json ScreenReport(engine::Engine& engine) {
    if (const auto* home = engine.Instance<ControlAll_HomeShow>()) {
        return {
            {"levels", {home->plane_Level, home->hudun_Level, home->fuwuqi_Level, home->liaoji_Level}},
            {"gold", home->gold_show},       {"zuanshi", home->zuanshi_show},
            {"jinghe", home->jinghe_show},   {"shengjin", home->shengjin_show},
            {"previewFiring", home->battleManager && home->battleManager->FIRE},
        };
    }
    if (const auto* settlement = engine.Instance<getGold>())
        return {{"points", settlement->pointsTotal}, {"reward", settlement->num}};
    // Gives a JSON null rather than an empty object, so "no such screen" stays distinct from a
    // report.
    return nullptr;
}

}  // namespace game::menus
