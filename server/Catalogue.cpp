#include "server/Catalogue.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/backend/ReplyFields.h"
#include "game/backend/Texts.h"

namespace server {

namespace backend = game::backend;
using game::catalogue::Item;
using game::catalogue::Source;

namespace {

[[noreturn]] void Fail(std::string_view origin, std::string_view where, std::string_view what) {
    throw std::runtime_error(std::string(origin) + ": " + std::string(where) + ": " + std::string(what));
}

// Reply fields must not hold a separator.
std::string FieldText(const nlohmann::json& j, std::string_view origin, std::string_view where) {
    auto text = j.get<std::string>();
    if (text.find_first_of(backend::FieldSeparators) != std::string::npos) Fail(origin, where, "holds '&' or '#'");
    return text;
}

// How a list reply or a gift names an item: its kind, and for a currency the amount and itself
// as the price type (a part's amount is 1, paid in nothing the client reads).
CatalogueItem Grant(const Item& item, std::int64_t amount) {
    return CatalogueItem{item.id, std::string(item.kindWord()), std::string(item.category()), amount,
                         item.isPart() ? std::string(backend::GoldPrice) : item.id};
}

std::string ReadText(const std::filesystem::path& file, std::string_view what) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + std::string(what) + " " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

Catalogue Catalogue::Load(const std::filesystem::path& file, const std::filesystem::path& itemsFile) {
    return FromJson(ReadText(file, "catalogue"), file.string(), game::catalogue::ItemCatalogue::Load(itemsFile));
}

Catalogue Catalogue::FromJson(std::string_view text, std::string_view origin, game::catalogue::ItemCatalogue items) {
    const auto root = nlohmann::json::parse(text, nullptr, false, true);
    if (root.is_discarded() || !root.is_object()) Fail(origin, "/", "not a JSON object");
    try {
        Catalogue c;
        c.items = std::move(items);
        c.version = FieldText(root.at("version"), origin, "version");
        c.versionOperation = root.at("versionOperation").get<std::string>();
        for (const auto& a : root.at("announcements")) c.announcements.push_back(FieldText(a, origin, "announcements"));
        if (c.announcements.size() != backend::announcement_field::Count)
            Fail(origin, "announcements", "needs " + std::to_string(backend::announcement_field::Count) + " entries");
        c.gateDefault = root.value("gateDefault", std::string(backend::OnValue));
        if (root.contains("gates"))
            for (const auto& [type, answer] : root.at("gates").items()) c.gates[type] = answer.get<std::string>();
        const auto& a = root.at("account");
        c.account = AccountDefaults{a.at("gold").get<std::int64_t>(),
                                    a.at("zuanshi").get<std::int64_t>(),
                                    a.at("jinghe").get<std::int64_t>(),
                                    a.at("shengjin").get<std::int64_t>(),
                                    a.at("buff").get<std::int64_t>(),
                                    a.at("points").get<std::int64_t>(),
                                    FieldText(a.at("text"), origin, "account/text")};
        c.maxPoints = root.at("settlement").at("maxPoints").get<std::int64_t>();
        if (c.maxPoints < 1 || c.maxPoints > backend::NumberFieldMax)
            Fail(origin, "settlement/maxPoints",
                 "needs a whole number from 1 to " + std::to_string(backend::NumberFieldMax));
        for (const auto& [code, gift] : root.at("giftCodes").items()) {
            const std::string where = "giftCodes/" + code;
            if (code.find_first_of(backend::FieldSeparators) != std::string::npos)
                Fail(origin, where, "holds '&' or '#'");
            const Item* item = c.items.Find(gift.at("item").get<std::string>());
            if (!item) Fail(origin, where, "names no item of the item catalogue");
            if (!item->From(Source::Gift)) Fail(origin, where, "its item needs \"gift\" in from");
            const std::int64_t amount = item->isPart() ? 1 : gift.at("amount").get<std::int64_t>();
            if (amount < 1) Fail(origin, where, "needs an amount from 1");
            c.giftCodes[code] = Grant(*item, amount);
        }
        for (const Item* offer : c.items.ShopOffers())
            c.offers.push_back(CatalogueItem{offer->id, std::string(offer->kindWord()), std::string(offer->category()),
                                             offer->shop->amount, offer->shop->currency});
        if (c.offers.size() != backend::offer_field::ShopEntries)
            Fail(origin, "offers",
                 "the item catalogue needs " + std::to_string(backend::offer_field::ShopEntries) +
                     " items with a shop price");
        for (const auto& reward : c.items.achievements)
            c.achievements.push_back(Grant(c.items.At(reward.item), reward.amount));
        if (c.achievements.size() != backend::offer_field::AchievementEntries)
            Fail(origin, "achievements",
                 "the item catalogue needs " + std::to_string(backend::offer_field::AchievementEntries) +
                     " achievements");
        return c;
    } catch (const nlohmann::json::exception& e) {
        Fail(origin, "/", e.what());
    }
}

}  // namespace server
