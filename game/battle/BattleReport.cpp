/*
 * Copies the battle manager's current values into one JSON object, with the damage tally nested
 * inside it.
 */
#include "game/battle/BattleReport.h"

#include <string>

#include "game/battle/GameManager.h"

namespace game {

nlohmann::json BattleReport(engine::Engine& engine) {
    GameManager* gm = engine.Instance<GameManager>();
    if (!gm) return nullptr;
    // Created as an object because its keys are text: the source numbers become "1" to "5", and
    // None has no entry.
    nlohmann::json dealt = nlohmann::json::object();
    for (DamageSource source : kDamageSources) dealt[std::to_string(NumberOf(source))] = gm->damageDealt(source);
    return {
        {"damageBySource", dealt},
        {"HP", gm->HP},
        {"lastHP", gm->lastHP},
        {"LEVEL", gm->LEVEL},
        {"MAX", gm->MAX},
        {"points", gm->points},
        {"FIRE", gm->FIRE},
        {"WD", gm->WD},
        {"hudunNumber", gm->hudunNumber},
        {"Energy_now", gm->Energy_now},
        {"EnergyFull", gm->EnergyFull},
        {"fusu", gm->fusu},
        {"gameOver", gm->IsGameOver()},
    };
}

}  // namespace game
