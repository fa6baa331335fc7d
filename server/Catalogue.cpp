#include "server/Catalogue.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/backend/Texts.h"

namespace server {

namespace backend = game::backend;

namespace {

struct KindWords {
    std::string_view symbol, kind, category;
};

// The data file names kinds and prices by symbol; the client reads these texts.
constexpr KindWords Kinds[] = {
    {"plane", backend::PlaneKind, backend::PlaneCategory},
    {"shield", backend::ShieldKind, backend::ShieldCategory},
    {"secondary", backend::SecondaryKind, backend::SecondaryCategory},
    {"wingman", backend::WingmanKind, backend::WingmanCategory},
    {"other", backend::OtherKind, backend::OtherCategory},
};
constexpr std::pair<std::string_view, std::string_view> Prices[] = {
    {"gold", backend::GoldPrice},
    {"jinghe", backend::JinghePrice},
    {"zuanshi", backend::ZuanshiPrice},
    {"shengjin", backend::ShengjinPrice},
};

[[noreturn]] void Fail(std::string_view origin, std::string_view where, std::string_view what) {
    throw std::runtime_error(std::string(origin) + ": " + std::string(where) + ": " + std::string(what));
}

CatalogueItem ReadItem(const nlohmann::json& j, std::string_view origin, const std::string& where) {
    if (!j.is_object()) Fail(origin, where, "not an object");
    CatalogueItem item;
    item.item = j.value("item", "");
    if (item.item.empty() || item.item.find_first_of("&#") != std::string::npos) Fail(origin, where, "bad item");
    const auto kind = j.value("kind", "");
    bool found = false;
    for (const auto& k : Kinds) {
        if (k.symbol == kind) {
            item.kind = k.kind;
            item.category = k.category;
            found = true;
        }
    }
    if (!found) Fail(origin, where, "unknown kind");
    item.price = j.value("price", std::int64_t{0});
    const auto price = j.value("priceType", "gold");
    found = false;
    for (const auto& [symbol, text] : Prices) {
        if (symbol == price) {
            item.priceType = text;
            found = true;
        }
    }
    if (!found) Fail(origin, where, "unknown priceType");
    return item;
}

std::vector<CatalogueItem> ReadItems(const nlohmann::json& root, const char* key, std::size_t count,
                                     std::string_view origin) {
    const auto& list = root.at(key);
    if (!list.is_array() || list.size() != count) Fail(origin, key, "needs " + std::to_string(count) + " entries");
    std::vector<CatalogueItem> items;
    for (std::size_t i = 0; i < list.size(); ++i)
        items.push_back(ReadItem(list[i], origin, std::string(key) + "[" + std::to_string(i) + "]"));
    return items;
}

// Reply fields must not hold a separator.
std::string FieldText(const nlohmann::json& j, std::string_view origin, std::string_view where) {
    auto text = j.get<std::string>();
    if (text.find_first_of("&#") != std::string::npos) Fail(origin, where, "holds '&' or '#'");
    return text;
}

}  // namespace

std::int64_t Catalogue::TierOf(std::string_view part) const {
    const auto it = partTiers.find(part);
    return it == partTiers.end() ? defaultTier : it->second;
}

Catalogue Catalogue::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read catalogue " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return FromJson(text.str(), file.string());
}

Catalogue Catalogue::FromJson(std::string_view text, std::string_view origin) {
    const auto root = nlohmann::json::parse(text, nullptr, false, true);
    if (root.is_discarded() || !root.is_object()) Fail(origin, "/", "not a JSON object");
    try {
        Catalogue c;
        c.version = FieldText(root.at("version"), origin, "version");
        c.versionOperation = root.at("versionOperation").get<std::string>();
        for (const auto& a : root.at("announcements")) c.announcements.push_back(FieldText(a, origin, "announcements"));
        if (c.announcements.size() != 6) Fail(origin, "announcements", "needs 6 entries");
        c.gateDefault = root.value("gateDefault", std::string(backend::OnValue));
        if (root.contains("gates"))
            for (const auto& [type, answer] : root.at("gates").items()) c.gates[type] = answer.get<std::string>();
        const auto& a = root.at("account");
        c.account = AccountDefaults{a.at("gold").get<std::int64_t>(),   a.at("zuanshi").get<std::int64_t>(),
                                    a.at("jinghe").get<std::int64_t>(), a.at("shengjin").get<std::int64_t>(),
                                    a.at("buff").get<std::int64_t>(),   a.at("points").get<std::int64_t>(),
                                    a.at("tili").get<std::int64_t>(),   FieldText(a.at("text"), origin, "account/text")};
        const auto& loadout = root.at("loadout");
        if (!loadout.is_array() || loadout.size() != 4) Fail(origin, "loadout", "needs 4 part names");
        for (std::size_t i = 0; i < 4; ++i) c.loadout[i] = FieldText(loadout[i], origin, "loadout");
        c.offers = ReadItems(root, "offers", 9, origin);
        c.achievements = ReadItems(root, "achievements", 6, origin);
        for (const auto& [code, item] : root.at("giftCodes").items())
            c.giftCodes[code] = ReadItem(item, origin, "giftCodes/" + code);
        for (const auto& [tier, costs] : root.at("upgradeCost").items())
            c.upgradeCost[std::stoll(tier)] = costs.get<std::array<std::int64_t, 3>>();
        c.maxLevel = root.value("maxLevel", std::int64_t{90});
        c.defaultTier = root.value("defaultTier", std::int64_t{1});
        if (!c.upgradeCost.contains(c.defaultTier)) Fail(origin, "defaultTier", "has no upgradeCost");
        if (root.contains("partTiers")) {
            for (const auto& [part, tier] : root.at("partTiers").items()) {
                c.partTiers[part] = tier.get<std::int64_t>();
                if (!c.upgradeCost.contains(c.partTiers[part])) Fail(origin, "partTiers/" + part, "has no upgradeCost");
            }
        }
        c.loadoutLevel = root.value("loadoutLevel", std::int64_t{1});
        if (c.loadoutLevel < 1 || c.loadoutLevel > c.maxLevel) Fail(origin, "loadoutLevel", "needs 1 to maxLevel");
        return c;
    } catch (const nlohmann::json::exception& e) {
        Fail(origin, "/", e.what());
    } catch (const std::logic_error& e) {
        Fail(origin, "upgradeCost", e.what());
    }
}

}  // namespace server
