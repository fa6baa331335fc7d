/*
 * Builds a JSON summary of the three module slots held by the player control. SlotOf looks at the
 * component found on the slot's part and hands it to WeaponOf or ShieldOf, which only read
 * counters the modules keep. GameManager may be absent, so each use of it is guarded.
 */
#include "game/modules/ModuleReport.h"

#include <string>

#include "game/battle/ControlAll.h"
#include "game/battle/GameManager.h"
#include "game/modules/ShieldModule.h"
#include "game/modules/WeaponModule.h"
#include "game/modules/clzxControl.h"
#include "game/modules/cnzk5.h"
#include "game/modules/hlzx.h"
#include "game/modules/llss.h"
#include "game/modules/myzy.h"

namespace game {

namespace {

// Volleys are keyed by the level as text, "1" upwards. The damage belongs to the source rather
// than to this module, and is 0.0 without a GameManager.
nlohmann::json WeaponOf(const WeaponModule& w, const GameManager* gm, DamageSource source) {
    nlohmann::json volleys = nlohmann::json::object();
    for (int level = 1; level <= WeaponModule::kLevels; ++level) volleys[std::to_string(level)] = w.volleysAt(level);
    return {{"class", std::string(w.typeName())},
            {"volleys", volleys},
            {"failed", w.failedRoutines()},
            {"shots", w.shotsTaken()},
            {"source", source},
            {"damage", gm ? gm->damageDealt(source) : 0.0}};
}

nlohmann::json ShieldOf(const ShieldModule& s, const GameManager* gm) {
    nlohmann::json out{{"class", std::string(s.typeName())}, {"HP", s.HP}};
    // A shield type that matches no branch reports only its class and HP, so a new type with its
    // own counters needs a branch here.
    if (const auto* m = dynamic_cast<const myzy*>(&s)) {
        out["strikes"] = m->strikes();
        out["drops"] = m->drops();
        out["charges"] = m->charges();
    } else if (const auto* h = dynamic_cast<const hlzx*>(&s)) {
        out["healed"] = h->healed();
        out["healPerStep"] = h->healPerStep();
    } else if (const auto* c = dynamic_cast<const cnzk5*>(&s)) {
        out["drops"] = c->drops();
        out["chance"] = c->chance();
    } else if (const auto* l = dynamic_cast<const llss*>(&s)) {
        out["granted"] = l->granted();
        // Spent means the revive was granted and fusu is no longer set; without a GameManager it
        // reads false.
        out["spent"] = l->granted() && gm && !gm->fusu;
    } else if (const auto* b = dynamic_cast<const clzxControl*>(&s)) {
        out["bursts"] = b->bursts();
        out["oneShots"] = b->oneShots();
    }
    return out;
}

// An empty slot gives null, while a part with neither kind of module gives an object whose class
// is null, so the two cases stay distinct.
nlohmann::json SlotOf(const engine::ObjectRef<engine::GameObject>& part, const GameManager* gm, DamageSource source) {
    if (!part) return nullptr;
    if (const auto* w = part->GetComponent<WeaponModule>()) return WeaponOf(*w, gm, source);
    if (const auto* s = part->GetComponent<ShieldModule>()) return ShieldOf(*s, gm);
    return {{"class", nullptr}};
}

}  // namespace

nlohmann::json ModuleReport(engine::Engine& engine) {
    const ControlAll* control = engine.FindObjectOfType<ControlAll>();
    if (!control) return nullptr;
    const GameManager* gm = engine.Instance<GameManager>();
    return {{"shield", SlotOf(control->hudunNow, gm, DamageSource::ShieldPart)},
            {"secondary", SlotOf(control->fuwuqiNow, gm, DamageSource::SecondaryWeapon)},
            {"wingman", SlotOf(control->liaojiNow, gm, DamageSource::Wingman)}};
}

}  // namespace game
