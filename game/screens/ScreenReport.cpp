/*
 * Turns the live screen into JSON and a run's collected reports into one line of text.
 * ScreenReport finds the active screen by a component that belongs to it and reads that screen's
 * labels, records and widget scales. SessionSummary works later from the JSON alone and recognises
 * what happened by the keys present, so a key renamed in a report must be renamed there too.
 */
#include "game/screens/ScreenReport.h"

#include <algorithm>
#include <string_view>

#include "game/battle/ControlAll.h"
#include "game/battle/GameManager.h"
#include "game/bosses/StageReport.h"
#include "game/catalogue/Items.h"
#include "game/enemies/EnemyAll.h"
#include "game/menus/List.h"
#include "game/menus/MenuBackend.h"
#include "game/modules/ModuleReport.h"
#include "game/screens/CodexShelf.h"
#include "game/screens/ControlAll_CangkuShow.h"
#include "game/screens/ControlAll_HomeShow.h"
#include "game/screens/EquipmentTabs.h"
#include "game/screens/ItemShelf.h"
#include "game/screens/TJ_List.h"
#include "game/screens/chengjiu.h"
#include "game/screens/getGold.h"
#include "game/screens/getcdk.h"
#include "game/screens/shangdian.h"
#include "game/screens/xiaohao.h"

namespace game::menus {

namespace {

// An item's display name, or the text itself when the catalogue has no such item.
std::string NameOf(std::string_view item) {
    const catalogue::Item* found = catalogue::Items().Find(item);
    return found ? found->name : std::string(item);
}

// A missing screen gives an empty array rather than null, so the home report has the key in either
// case.
nlohmann::json Claims(const OfferScreen* screen) {
    nlohmann::json out = nlohmann::json::array();
    if (!screen) return out;
    for (const OfferClaim& c : screen->claims())
        out.push_back({{"index", c.index},
                       {"item", c.item},
                       {"name", c.name},
                       {"price", c.price},
                       {"priceType", c.priceType},
                       {"currency", NameOf(c.priceType)},
                       {"result", c.result}});
    return out;
}

nlohmann::json Answers(const getcdk* gift) {
    nlohmann::json out = nlohmann::json::array();
    if (!gift) return out;
    for (const GiftAnswer& a : gift->answers())
        out.push_back({{"result", a.result}, {"item", a.item}, {"name", a.name}});
    return out;
}

// Makes a value printable: a string comes without its quotes, the number 120 as "120", null as
// "null", and a missing key as empty text.
std::string Text(const nlohmann::json& j, std::string_view key) {
    const auto it = j.find(key);
    if (it == j.end()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// The volleys a weapon module of the battle's `slot` fired, over every power level; -1 for none.
long long Volleys(const nlohmann::json& shown, const std::string& slot) {
    // Each step of the path is checked, since a report may lack the modules, the slot or its
    // count. The -1 keeps "nothing to tell" apart from a module that fired 0 volleys.
    const auto modules = shown.find("modules");
    if (modules == shown.end() || !modules->is_object()) return -1;
    const auto part = modules->find(slot);
    if (part == modules->end() || !part->is_object() || !part->contains("volleys")) return -1;
    long long total = 0;
    // The counts are keyed by power level: {"1": 4, "2": 3} gives 7.
    for (const auto& [level, n] : (*part)["volleys"].items()) total += n.get<long long>();
    return total;
}

// These widgets are shown and hidden by their scale, so an x scale above 0 stands for visible; an
// unset reference counts as hidden.
bool Shown(const engine::ObjectRef<engine::GameObject>& o) { return o && o->transform().localScale().x > 0; }

std::string StateOf(const TJ_List& card) {
    // Waiting is asked first, because the lock and the equipped mark still show an earlier state
    // until the reply is read.
    if (card.waitingForReply()) {
        const auto* label = card.waiting ? card.waiting->GetComponentInChildren<engine::Text>() : nullptr;
        // NoReplyText in the label tells a query that failed from one still under way.
        return label && label->text == NoReplyText ? "no reply" : "waiting";
    }
    if (Shown(card.suoding)) return "locked";
    return Shown(card.equipment) ? "equipped" : "owned";
}

nlohmann::json Card(const TJ_List& card) {
    nlohmann::json out{
        {"item", card.TYPE_NAME}, {"level", card.Level_Show ? card.Level_Show->text : ""}, {"state", StateOf(card)}};
    // A card without a List or its Name has no "name" key at all, unlike the level, which falls
    // back to empty text.
    if (const auto* entry = card.GetComponent<List>(); entry && entry->Name) out["name"] = entry->Name->text;
    if (const auto* cost = card.GetComponent<xiaohao>()) {
        out["cost"] = cost->XiaoHao ? cost->XiaoHao->text : "";
        // The currency is read from the icon that is enabled, tested in the order gold, suipian,
        // zuanshi; suipian is reported as "jinghe".
        const char* currency = cost->gold && cost->gold->IsEnabled()         ? "gold"
                               : cost->suipian && cost->suipian->IsEnabled() ? "jinghe"
                               : cost->zuanshi && cost->zuanshi->IsEnabled() ? "zuanshi"
                                                                             : "";
        out["currency"] = NameOf(currency);
    }
    return out;
}

nlohmann::json Warehouse(engine::Engine& engine, const ControlAll_CangkuShow& bar) {
    nlohmann::json cards = nlohmann::json::array();
    nlohmann::json upgrades = nlohmann::json::array();
    // Every tab's cards, shown now or not, each as it showed last: an upgrade stays on record
    // when its tab is left.
    if (const auto* tabs = engine.Instance<EquipmentTabs>()) {
        // The pointers reach the tabs' references without copying them; a tab that is unset or has
        // no ItemShelf is skipped.
        for (const auto* root :
             {&tabs->ALLEQ, &tabs->PLANE, &tabs->HUDUN, &tabs->FUWUQI, &tabs->LIAOJI, &tabs->OTHER}) {
            const ItemShelf* shelf = *root ? (*root)->GetComponent<ItemShelf>() : nullptr;
            if (!shelf) continue;
            for (const TJ_List* card : shelf->cards()) {
                nlohmann::json shown = Card(*card);
                shown["tab"] = (*root)->name;
                cards.push_back(std::move(shown));
            }
            // Upgrades are gathered by tab and card, so their order in the report need not be the
            // order in which they were made.
            for (const TJ_List* card : shelf->cards())
                for (const UpgradeRecord& u : card->upgrades()) {
                    nlohmann::json record{
                        {"item", u.item},           {"name", NameOf(u.item)}, {"level", u.level},
                        {"shownCost", u.shownCost}, {"currency", u.currency}, {"currencyName", NameOf(u.currency)},
                        {"before", u.before},       {"after", u.after},       {"result", u.result}};
                    // A balance that went from "1200" to "900" gives charged 300, and an unchanged
                    // one 0. When either text is no whole number, charged is null, so an unknown
                    // cost does not read as free.
                    const auto before = ParseWhole64(u.before), after = ParseWhole64(u.after);
                    record["charged"] = before && after ? nlohmann::json(*before - *after) : nlohmann::json(nullptr);
                    upgrades.push_back(std::move(record));
                }
        }
    }
    return {{"gold", bar.Gold_Show ? bar.Gold_Show->text : ""}, {"cards", cards}, {"upgrades", upgrades}};
}

nlohmann::json Codex(engine::Engine& engine) {
    nlohmann::json entries = nlohmann::json::array();
    nlohmann::json chosen = nlohmann::json::array();
    // Each shelf adds its items and at most one chosen item; a shelf with none chosen adds nothing
    // to that list.
    for (const CodexShelf* shelf : engine.FindObjectsOfType<CodexShelf>()) {
        for (const std::string& item : shelf->items())
            entries.push_back({{"item", item}, {"name", NameOf(item)}, {"category", shelf->category}});
        if (!shelf->chosen().empty()) chosen.push_back({{"item", shelf->chosen()}, {"name", NameOf(shelf->chosen())}});
    }
    nlohmann::json out{{"entries", entries}, {"chosen", chosen}};
    // One shelf is enough to reach the details name; without its panel the key is left out.
    if (const CodexShelf* any = engine.FindObjectOfType<CodexShelf>(); any && any->details && any->details->Name)
        out["details"] = any->details->Name->text;
    return out;
}

// A battle: its score, the bosses it met by class, and the parts it fought with.
nlohmann::json Battle(engine::Engine& engine) {
    const GameManager* battle = engine.Instance<GameManager>();
    nlohmann::json bosses = nlohmann::json::array();
    const nlohmann::json stages = StageReport(engine);
    // Steps without a boss are passed over, so bosses can be shorter than the history.
    for (const auto& step : stages["history"])
        if (step.contains("boss")) bosses.push_back(step["boss"]);
    nlohmann::json parts = nlohmann::json::array();
    if (const auto* control = engine.FindObjectOfType<ControlAll>()) {
        // The spawned parts are named by slot; their templates tell the items.
        const std::pair<const char*, const engine::Template*> slots[] = {{"plane", &control->plane},
                                                                         {"shield", &control->hudun},
                                                                         {"secondary", &control->fuwuq},
                                                                         {"wingman", &control->liaoj}};
        for (const auto& [slot, made] : slots) {
            // An empty slot is left out, and so is a template whose prefab matches no catalogue
            // item. The first item with that prefab is taken.
            if (!*made) continue;
            const auto& all = catalogue::Items().items;
            const std::string prefab = made->name();  // clang 14 captures no structured binding
            const auto item =
                std::find_if(all.begin(), all.end(), [&](const catalogue::Item& i) { return i.prefab == prefab; });
            if (item != all.end()) parts.push_back({{"slot", slot}, {"item", item->id}, {"name", item->name}});
        }
    }
    return {{"points", battle ? battle->points : 0},
            {"bosses", std::move(bosses)},
            {"parts", std::move(parts)},
            {"modules", ModuleReport(engine)}};
}

}  // namespace

nlohmann::json ScreenReport(engine::Engine& engine) {
    // The first screen found wins, so a new branch must stand before any whose component its own
    // screen also holds.
    if (const auto* home = engine.Instance<ControlAll_HomeShow>()) {
        return {
            {"levels", {home->plane_Level, home->hudun_Level, home->fuwuqi_Level, home->liaoji_Level}},
            {"gold", home->gold_show},
            {"zuanshi", home->zuanshi_show},
            {"jinghe", home->jinghe_show},
            {"shengjin", home->shengjin_show},
            {"stamina", home->Tili ? home->Tili->text : ""},
            {"previewFiring", home->battleManager && home->battleManager->FIRE},
            {"shop", Claims(engine.Instance<shangdian>())},
            {"achievements", Claims(engine.Instance<chengjiu>())},
            {"gift", Answers(engine.Instance<getcdk>())},
        };
    }
    if (const auto* settlement = engine.Instance<getGold>())
        return {{"points", settlement->pointsTotal},
                {"reward", settlement->num},
                {"credited", settlement->credited()},
                {"earlierCredited", settlement->earlierCredited()}};
    if (const auto* bar = engine.Instance<ControlAll_CangkuShow>()) return Warehouse(engine, *bar);
    if (engine.FindObjectOfType<TujianControl>()) return Codex(engine);
    // After the screens whose previews hold a battle of their own.
    if (engine.Instance<EnemyAll>()) return Battle(engine);
    // Becomes JSON null, which SessionSummary skips after naming the scene.
    return nullptr;
}

std::string SceneTitle(std::string_view scene) {
    // The screens' names as the player reads them.
    for (const auto& [name, title] : SceneTitles)
        if (name == scene) return std::string(title);
    return std::string(scene);
}

// A run may read "scenes A > B; bought X for 50 Y: 1; gold 70 on leaving home". The scenes and the
// steps grow side by side in one pass and are joined at the end, so all scenes precede the first
// step.
std::string SessionSummary(const nlohmann::json& visits) {
    std::string scenes, steps;
    auto step = [&](const std::string& s) { steps += "; " + s; };
    for (const auto& v : visits) {
        scenes += (scenes.empty() ? "" : " > ") + SceneTitle(Text(v, "name"));
        const auto shown = v.find("shown");
        if (shown == v.end() || !shown->is_object()) continue;
        // Other screens' reports lack the key and get the empty default, so one loop body serves
        // all kinds of visits.
        const auto shop = shown->value("shop", nlohmann::json::array());
        for (const auto& c : shop)
            step("bought " + Text(c, "name") + " for " + Text(c, "price") + " " + Text(c, "currency") + ": " +
                 Text(c, "result"));
        // The balance is told just for a visit with at least one shop claim.
        if (!shop.empty()) step("gold " + Text(*shown, "gold") + " on leaving home");
        for (const auto& c : shown->value("achievements", nlohmann::json::array()))
            step("claimed " + Text(c, "name") + ": " + Text(c, "result"));
        // An empty item marks a refusal; the result text itself is not judged.
        for (const auto& a : shown->value("gift", nlohmann::json::array()))
            step(Text(a, "item").empty() ? "gift code refused: " + Text(a, "result")
                                         : "gift code " + Text(a, "result") + " " + Text(a, "name"));
        // An unknown charge prints as "charged null".
        for (const auto& u : shown->value("upgrades", nlohmann::json::array()))
            step("upgraded " + Text(u, "name") + " from level " + Text(u, "level") + ": shown " + Text(u, "shownCost") +
                 " " + Text(u, "currencyName") + ", charged " + Text(u, "charged"));
        // All parts make a single step, such as "fought with A (7 volleys), B"; a part without a
        // volley count stands by name alone.
        if (const auto parts = shown->value("parts", nlohmann::json::array()); !parts.empty()) {
            std::string fought;
            for (const auto& p : parts) {
                fought += (fought.empty() ? "" : ", ") + Text(p, "name");
                if (const auto volleys = Volleys(*shown, Text(p, "slot")); volleys >= 0)
                    fought += " (" + std::to_string(volleys) + " volleys)";
            }
            step("fought with " + fought);
        }
        for (const auto& boss : shown->value("bosses", nlohmann::json::array()))
            step("met the boss " + (boss.is_string() ? boss.get<std::string>() : boss.dump()));
        // The reward key marks a settlement; points would not do, as a battle's report has it too.
        if (shown->contains("reward"))
            step("settlement " + Text(*shown, "points") + " points, " + Text(*shown, "reward") + " gold " +
                 (shown->value("credited", false) ? "credited" : "not credited"));
    }
    return "scenes " + scenes + steps;
}

}  // namespace game::menus
