#include "game/screens/ScreenReport.h"

#include <string_view>

#include "game/battle/GameManager.h"
#include "game/bosses/StageReport.h"
#include "game/enemies/EnemyAll.h"
#include "game/screens/ControlAll_HomeShow.h"
#include "game/screens/chengjiu.h"
#include "game/screens/getGold.h"
#include "game/screens/getcdk.h"
#include "game/screens/shangdian.h"

namespace game::menus {

namespace {

nlohmann::json Claims(const OfferScreen* screen) {
    nlohmann::json out = nlohmann::json::array();
    if (!screen) return out;
    for (const OfferClaim& c : screen->claims())
        out.push_back({{"index", c.index}, {"item", c.item}, {"price", c.price}, {"priceType", c.priceType},
                       {"result", c.result}});
    return out;
}

nlohmann::json Answers(const getcdk* gift) {
    nlohmann::json out = nlohmann::json::array();
    if (!gift) return out;
    for (const GiftAnswer& a : gift->answers()) out.push_back({{"result", a.result}, {"item", a.item}});
    return out;
}

std::string Text(const nlohmann::json& j, std::string_view key) {
    const auto it = j.find(key);
    if (it == j.end()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

nlohmann::json ScreenReport(engine::Engine& engine) {
    if (const auto* home = engine.Instance<ControlAll_HomeShow>()) {
        return {
            {"levels", {home->plane_Level, home->hudun_Level, home->fuwuqi_Level, home->liaoji_Level}},
            {"gold", home->gold_show},       {"zuanshi", home->zuanshi_show},
            {"jinghe", home->jinghe_show},   {"shengjin", home->shengjin_show},
            {"previewFiring", home->battleManager && home->battleManager->FIRE},
            {"shop", Claims(engine.Instance<shangdian>())},
            {"achievements", Claims(engine.Instance<chengjiu>())},
            {"gift", Answers(engine.Instance<getcdk>())},
        };
    }
    // A battle: its score and the bosses it met, by class.
    if (engine.Instance<EnemyAll>()) {
        const GameManager* battle = engine.Instance<GameManager>();
        nlohmann::json bosses = nlohmann::json::array();
        const nlohmann::json stages = StageReport(engine);
        for (const auto& step : stages["history"])
            if (step.contains("boss")) bosses.push_back(step["boss"]);
        return {{"points", battle ? battle->points : 0}, {"bosses", std::move(bosses)}};
    }
    if (const auto* settlement = engine.Instance<getGold>())
        return {{"points", settlement->pointsTotal},
                {"reward", settlement->num},
                {"credited", settlement->credited()},
                {"earlierCredited", settlement->earlierCredited()}};
    return nullptr;
}

std::string SessionSummary(const nlohmann::json& visits) {
    std::string scenes, steps;
    auto step = [&](const std::string& s) { steps += "; " + s; };
    for (const auto& v : visits) {
        scenes += (scenes.empty() ? "" : " > ") + Text(v, "name");
        const auto shown = v.find("shown");
        if (shown == v.end() || !shown->is_object()) continue;
        const auto shop = shown->value("shop", nlohmann::json::array());
        for (const auto& c : shop)
            step("bought " + Text(c, "item") + " for " + Text(c, "price") + " " + Text(c, "priceType") + ": " +
                 Text(c, "result"));
        if (!shop.empty()) step("gold " + Text(*shown, "gold") + " on leaving home");
        for (const auto& c : shown->value("achievements", nlohmann::json::array()))
            step("claimed " + Text(c, "item") + ": " + Text(c, "result"));
        for (const auto& a : shown->value("gift", nlohmann::json::array()))
            step(Text(a, "item").empty() ? "gift code refused: " + Text(a, "result")
                                         : "gift code " + Text(a, "result") + " " + Text(a, "item"));
        for (const auto& boss : shown->value("bosses", nlohmann::json::array()))
            step("met the boss " + (boss.is_string() ? boss.get<std::string>() : boss.dump()));
        if (shown->contains("reward"))
            step("settlement " + Text(*shown, "points") + " points, " + Text(*shown, "reward") + " gold " +
                 (shown->value("credited", false) ? "credited" : "not credited"));
    }
    return "scenes " + scenes + steps;
}

}  // namespace game::menus
