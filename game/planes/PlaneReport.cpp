/*
 * Builds a JSON snapshot of the player from the running engine: loadout, parts, the plane's shots
 * and firing time, position and battle levels. ControlAll is the root of it all, so without one
 * the whole report is null.
 */
#include "game/planes/PlaneReport.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "game/battle/ControlAll.h"
#include "game/battle/GameManager.h"
#include "game/planes/PlaneHull.h"

namespace game {

namespace {

// An empty slot becomes null instead of being dropped, so the four entries of parts keep their
// places.
nlohmann::json NameOf(const engine::ObjectRef<engine::GameObject>& part) {
    return part ? nlohmann::json(part->name) : nlohmann::json(nullptr);
}

nlohmann::json PlaneOf(const engine::ObjectRef<engine::GameObject>& part) {
    const PlaneHull* hull = part ? part->GetComponent<PlaneHull>() : nullptr;
    // Null covers both an empty slot and a part without a PlaneHull.
    if (!hull) return nullptr;
    nlohmann::json levels = nlohmann::json::array();
    // The five shot counts add up to the total, since TakeShot counts only at levels 1 to 5.
    for (int level = 1; level <= 5; ++level)
        levels.push_back(
            {{"level", level}, {"shots", hull->shotsAt(level)}, {"firingSeconds", hull->firingSecondsAt(level)}});
    return {{"class", std::string(hull->typeName())}, {"shots", hull->shots()}, {"byLevel", levels}};
}

}  // namespace

nlohmann::json PlaneReport(engine::Engine& engine) {
    ControlAll* control = engine.FindObjectOfType<ControlAll>();
    if (!control) return nullptr;
    nlohmann::json out{
        {"loadout", {control->plane.name(), control->hudun.name(), control->fuwuq.name(), control->liaoj.name()}},
        {"parts",
         {NameOf(control->planeNow), NameOf(control->hudunNow), NameOf(control->fuwuqiNow),
          NameOf(control->liaojiNow)}},
        {"plane", PlaneOf(control->planeNow)},
        {"position", {control->transform().position().x, control->transform().position().y}},
        {"timeScale", engine.clock().timeScale},
        {"dragging", control->dragging},
    };
    // The overlay is optional: without a first child or its sprite the key is left out, not set to
    // null.
    if (control->transform().childCount() > 0)
        if (auto* overlay = control->transform().GetChild(0).gameObject().GetComponent<engine::SpriteRenderer>())
            out["overlayAlpha"] = overlay->color.a;
    // Without a manager, levels, AllDep and EnemyDep are absent, so readers must check for them.
    if (GameManager* gm = engine.Instance<GameManager>()) {
        out["levels"] = {gm->PlaneLevel, gm->HuDunLevel, gm->FuwuqiLevel, gm->LiaojiLevel};
        out["AllDep"] = gm->AllDep;
        out["EnemyDep"] = gm->EnemyDep;
    }
    return out;
}

}  // namespace game
