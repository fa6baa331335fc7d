/*
 * Builds a JSON snapshot of the stage director's progress, its step history and the boss currently
 * found. It only reads game state.
 */
#include "game/bosses/StageReport.h"

#include <string>
#include <typeindex>
#include <typeinfo>

#include "game/bosses/BossFrame.h"
#include "game/enemies/EnemyAll.h"

namespace game {

namespace {

const char* StepName(EnemyAll::Step step) {
    switch (step) {
        case EnemyAll::Step::Opened: return "opened";
        case EnemyAll::Step::Warning: return "warning";
        case EnemyAll::Step::Boss: return "boss";
    }
    // Reached only by a value outside the three named steps.
    return "";
}

}  // namespace

nlohmann::json StageReport(engine::Engine& engine) {
    EnemyAll* director = engine.FindObjectOfType<EnemyAll>();
    // Becomes a JSON null, which a caller can tell apart from a report object.
    if (!director) return nullptr;
    nlohmann::json waves = nlohmann::json::array();
    // Entry 0 belongs to stage 1: a StageIndex of 2 gives the counts of stages 1 and 2, and 0
    // gives an empty array. The second bound keeps WaveCount within kStages.
    for (int stage = 1; stage <= director->StageIndex && stage <= EnemyAll::kStages; ++stage)
        waves.push_back(director->WaveCount(stage));
    nlohmann::json history = nlohmann::json::array();
    // A step gets a "boss" key only if its reference still resolves to an object with a BossFrame.
    // BossFrame is polymorphic, so typeid yields the derived boss class.
    for (const auto& s : director->history()) {
        nlohmann::json step{{"step", StepName(s.step)}, {"stage", s.stage}, {"time", s.time}};
        // The boss's class, by its registered name; it stays readable after the boss has left.
        if (engine::GameObject* g = s.boss.get())
            if (BossFrame* boss = g->GetComponent<BossFrame>())
                step["boss"] = engine.registry().ForType(typeid(*boss), typeid(*boss)).name;
        history.push_back(std::move(step));
    }
    nlohmann::json out{
        {"StageIndex", director->StageIndex},
        {"BossPhase", director->BossPhase},
        {"waves", waves},
        {"history", history},
        {"boss", nullptr},
    };
    // Replaces the null set above, so the "boss" key is present whether or not a boss is found.
    if (BossFrame* boss = engine.FindObjectOfType<BossFrame>())
        out["boss"] = {{"name", boss->gameObject().name},
                       {"BossBarIndex", boss->BossBarIndex},
                       {"BarHp", boss->BarHp},
                       {"DamageTaken", boss->DamageTaken},
                       {"Descending", boss->Descending}};
    return out;
}

}  // namespace game
