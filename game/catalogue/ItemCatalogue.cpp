/*
 * Reads the item catalogue from JSON text and answers lookups, shop offers and upgrade prices from
 * it. Loading stops at the first fault with a runtime_error that names the origin and the place in
 * the text, so a returned catalogue has passed every check here. The order of reading matters:
 * bands come before the cost rows, both before the items, and the items before the loadout and
 * achievements that name them. The queries lean on those checks and index the tables without
 * testing them again.
 */
#include "game/catalogue/ItemCatalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "game/backend/ItemKinds.h"
#include "game/backend/ReplyFields.h"
#include "game/backend/Texts.h"

namespace game::catalogue {

namespace backend = game::backend;

namespace {

struct KindRow {
    std::string_view symbol;
    ItemKind kind;
    backend::KindTexts texts;
};

// The data file names kinds by symbol; the protocol carries their texts.
constexpr KindRow Kinds[] = {
    {"plane", ItemKind::Plane, backend::PlaneTexts},
    {"shield", ItemKind::Shield, backend::ShieldTexts},
    {"secondary", ItemKind::Secondary, backend::SecondaryTexts},
    {"wingman", ItemKind::Wingman, backend::WingmanTexts},
    {"other", ItemKind::Other, backend::OtherTexts},
};
constexpr std::pair<std::string_view, Source> Sources[] = {
    {"starter", Source::Starter}, {"shop", Source::Shop}, {"achievement", Source::Achievement}, {"gift", Source::Gift}};
// The balances an account keeps: the ids a currency item may have.
constexpr std::string_view Currencies[] = {backend::GoldPrice, backend::JinghePrice, backend::ZuanshiPrice,
                                           backend::ShengjinPrice};
constexpr std::pair<std::string_view, Stat> Stats[] = {
    {"battles", Stat::Battles}, {"points", Stat::Points}, {"parts", Stat::Parts}, {"upgrades", Stat::Upgrades}};

// Falls back to the fifth row, "other", for a kind without a row, so that row has to keep its
// place when the table changes.
const KindRow& RowOf(ItemKind kind) {
    for (const KindRow& r : Kinds)
        if (r.kind == kind) return r;
    return Kinds[4];
}

// Wraps JSON access so that each failure names its place. `where` is joined to the key as it
// stands, so callers end it with '/': "items[3]/" and "tier" give "items[3]/tier", while the root
// passes an empty prefix.
class Reader {
public:
    explicit Reader(std::string_view origin) : origin_(origin) {}

    [[noreturn]] void Fail(std::string_view where, std::string_view what) const {
        throw std::runtime_error(origin_ + ": " + std::string(where) + ": " + std::string(what));
    }

    const nlohmann::json& At(const nlohmann::json& j, const char* key, const std::string& where) const {
        // On a value that is not an object, find gives end(), so a wrongly typed parent is
        // reported as a missing key too.
        const auto it = j.find(key);
        if (it == j.end()) Fail(where + key, "missing");
        return *it;
    }
    std::int64_t Whole(const nlohmann::json& j, const char* key, const std::string& where, std::int64_t min,
                       std::int64_t max) const {
        const auto& v = At(j, key, where);
        // A float such as 5.0 is refused. An unsigned number too large for int64 reads back
        // negative and so falls below the minimum, as no caller passes one under 0.
        if (!v.is_number_integer() || v.get<std::int64_t>() < min || v.get<std::int64_t>() > max)
            Fail(where + key, "needs a whole number from " + std::to_string(min) + " to " + std::to_string(max));
        return v.get<std::int64_t>();
    }
    // A text the protocol carries in '&' and '#' separated replies, or the codex finds by path.
    std::string Word(const nlohmann::json& j, const char* key, const std::string& where) const {
        const auto& v = At(j, key, where);
        if (!v.is_string() || v.get<std::string>().empty()) Fail(where + key, "needs a text");
        auto text = v.get<std::string>();
        if (text.find_first_of(std::string(backend::FieldSeparators) + "/ ") != std::string::npos)
            Fail(where + key, "holds '&', '#', '/' or a space");
        return text;
    }
    std::string Text(const nlohmann::json& j, const char* key, const std::string& where) const {
        const auto& v = At(j, key, where);
        if (!v.is_string() || v.get<std::string>().empty()) Fail(where + key, "needs a text");
        return v.get<std::string>();
    }

private:
    std::string origin_;
};

// Builds one item or throws. `maxLevel` and `costs` must already be read, since the start level
// and the tier are checked against them.
Item ReadItem(const Reader& r, const nlohmann::json& j, const std::string& where, int maxLevel,
              const std::map<int, std::vector<std::int64_t>>& costs) {
    if (!j.is_object()) r.Fail(where, "not an object");
    Item item;
    item.id = r.Word(j, "id", where);
    item.name = r.Text(j, "name", where);
    item.icon = r.Word(j, "icon", where);
    const auto kind = r.Text(j, "kind", where);
    const auto row =
        std::find_if(std::begin(Kinds), std::end(Kinds), [&](const KindRow& k) { return k.symbol == kind; });
    if (row == std::end(Kinds)) r.Fail(where + "kind", "unknown kind '" + kind + "'");
    item.kind = row->kind;
    item.info = r.Text(j, "info", where);
    // The list may be empty, which leaves an item with no source; a single unknown or non-text
    // entry fails the load.
    for (const auto& s : r.At(j, "from", where)) {
        const auto it = std::find_if(std::begin(Sources), std::end(Sources),
                                     [&](const auto& p) { return s.is_string() && p.first == s.get<std::string>(); });
        if (it == std::end(Sources)) r.Fail(where + "from", "unknown source " + s.dump());
        item.from.push_back(it->second);
    }
    // Only parts carry a template, tier, start level and ratings; for other items these keys are
    // not read and the fields keep their defaults.
    if (item.isPart()) {
        item.prefab = r.Word(j, "template", where);
        item.tier = static_cast<int>(r.Whole(j, "tier", where, 1, 1000));
        // Without this, Upgrade would return no charge for the part at any level and ShownCost
        // would show 0.
        if (!costs.contains(item.tier)) r.Fail(where + "tier", "has no row in upgradeCost");
        item.startLevel = static_cast<int>(r.Whole(j, "startLevel", where, 1, maxLevel));
        item.attack = static_cast<int>(r.Whole(j, "attack", where, 0, 5));
        item.defence = static_cast<int>(r.Whole(j, "defence", where, 0, 5));
    } else if (std::find(std::begin(Currencies), std::end(Currencies), item.id) == std::end(Currencies)) {
        r.Fail(where + "id", "an other item is a currency: gold, jinghe, zuanshi or shengjin");
    }
    if (const auto shop = j.find("shop"); shop != j.end()) {
        const std::string at = where + "shop/";
        item.shop = Price{r.Whole(*shop, "price", at, 0, std::int64_t{1} << 40), r.Word(*shop, "currency", at)};
    }
    // The two must agree both ways: a price without "shop" in `from` fails, and so does "shop"
    // without a price. ShopOffers can therefore test the price alone.
    if (item.shop.has_value() != item.From(Source::Shop)) r.Fail(where + "shop", "needs \"shop\" in from, and a price");
    return item;
}

}  // namespace

bool Item::From(Source s) const { return std::find(from.begin(), from.end(), s) != from.end(); }

std::string_view Item::category() const { return RowOf(kind).texts.category; }

std::string_view Item::kindWord() const { return RowOf(kind).texts.word; }

// Linear search by exact id; null when nothing matches. The pointer leads into `items`, so it
// lasts only as long as that vector stays unchanged.
const Item* ItemCatalogue::Find(std::string_view id) const {
    const auto it = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == id; });
    return it == items.end() ? nullptr : &*it;
}

// For ids that must exist: throws out_of_range where Find would return null.
const Item& ItemCatalogue::At(std::string_view id) const {
    if (const Item* item = Find(id)) return *item;
    throw std::out_of_range("the catalogue has no item '" + std::string(id) + "'");
}

// Offers keep the order of the file and point into `items`, with the same lifetime as a pointer
// from Find.
std::vector<const Item*> ItemCatalogue::ShopOffers() const {
    std::vector<const Item*> offers;
    for (const Item& i : items)
        if (i.shop) offers.push_back(&i);
    return offers;
}

// The last band whose start is not above the level wins, which relies on the starts ascending.
// With starts 1, 10 and 20, level 15 gives index 1 and level 20 gives index 2. A level below 1
// falls into band 0.
std::size_t ItemCatalogue::BandOf(int level) const {
    std::size_t band = 0;
    for (std::size_t i = 0; i < bands.size(); ++i)
        if (level >= bands[i].from) band = i;
    return band;
}

// The price of going up from `level`, so there is none at maxLevel or for a tier without a row.
// Indexing the row by band is in range because loading demands one price per band.
std::optional<UpgradeCharge> ItemCatalogue::Upgrade(int tier, int level) const {
    const auto row = upgradeCost.find(tier);
    if (row == upgradeCost.end() || level >= maxLevel) return std::nullopt;
    const std::size_t band = BandOf(level);
    return UpgradeCharge{row->second[band], bands[band].currency, band};
}

// Gives a number even when no upgrade is possible: 0 for an unknown tier, topLevelCost for a known
// tier at the top level.
std::int64_t ItemCatalogue::ShownCost(int tier, int level) const {
    if (!upgradeCost.contains(tier)) return 0;
    if (const auto charge = Upgrade(tier, level)) return charge->cost;
    return topLevelCost;
}

ItemCatalogue ItemCatalogue::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read the item catalogue " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return FromJson(text.str(), file.string());
}

ItemCatalogue ItemCatalogue::FromJson(std::string_view text, std::string_view origin) {
    const Reader r(origin);
    // The flags turn parse exceptions off and allow comments in the text; a syntax error comes
    // back as a discarded value, which the next check reports with the origin.
    const auto root = nlohmann::json::parse(text, nullptr, false, true);
    if (root.is_discarded() || !root.is_object()) r.Fail("/", "not a JSON object");
    ItemCatalogue c;
    c.maxLevel = static_cast<int>(r.Whole(root, "maxLevel", "", 2, 10000));
    for (const auto& band : r.At(root, "upgradeBands", "")) {
        const std::string at = "upgradeBands[" + std::to_string(c.bands.size()) + "]/";
        // Stops one short of maxLevel because no upgrade starts from the top level, so a band
        // there would never be charged.
        const int from = static_cast<int>(r.Whole(band, "from", at, 1, c.maxLevel - 1));
        // Starts of 1, 10, 10 fail at the third band, since 10 is not above 10. BandOf needs this
        // strict order.
        if (c.bands.empty() ? from != 1 : from <= c.bands.back().from)
            r.Fail(at + "from", "the first band starts at 1, each later one above the one before");
        c.bands.push_back(Band{from, r.Word(band, "currency", at)});
    }
    if (c.bands.empty()) r.Fail("upgradeBands", "needs a band");
    const auto& costs = r.At(root, "upgradeCost", "");
    if (!costs.is_object() || costs.empty()) r.Fail("upgradeCost", "needs a row per tier");
    for (const auto& [tier, prices] : costs.items()) {
        const std::string at = "upgradeCost/" + tier;
        int t = 0;
        try {
            std::size_t used = 0;
            t = std::stoi(tier, &used);
            // stoi stops at the first character that is not a digit: "3x" gives 3 with one
            // character used out of two, so it is refused here. This throw and stoi's own are both
            // logic_errors and share the handler below.
            if (used != tier.size() || t < 1) throw std::invalid_argument(tier);
        } catch (const std::logic_error&) {
            r.Fail(at, "a tier is a whole number from 1");
        }
        if (!prices.is_array() || prices.size() != c.bands.size()) r.Fail(at, "needs one price per band");
        for (const auto& p : prices)
            if (!p.is_number_integer() || p.get<std::int64_t>() < 1) r.Fail(at, "prices are whole numbers from 1");
        c.upgradeCost[t] = prices.get<std::vector<std::int64_t>>();
    }
    c.topLevelCost = r.Whole(root, "topLevelCost", "", 1, std::int64_t{1} << 40);
    c.loadoutLevel = static_cast<int>(r.Whole(root, "loadoutLevel", "", 1, c.maxLevel));
    const auto& stamina = r.At(root, "stamina", "");
    c.stamina.max = r.Whole(stamina, "max", "stamina/", 1, 1000000);
    // `max` is read first because it caps both the starting stamina and the cost of a battle.
    c.stamina.start = r.Whole(stamina, "start", "stamina/", 0, c.stamina.max);
    c.stamina.battle = r.Whole(stamina, "battle", "stamina/", 0, c.stamina.max);
    c.stamina.refillSeconds = r.Whole(stamina, "refillSeconds", "stamina/", 1, 1000000);

    const auto& items = r.At(root, "items", "");
    if (!items.is_array()) r.Fail("items", "needs a list");
    std::set<std::string, std::less<>> ids;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string at = "items[" + std::to_string(i) + "]/";
        Item item = ReadItem(r, items[i], at, c.maxLevel, c.upgradeCost);
        if (!ids.insert(item.id).second) r.Fail(at + "id", "'" + item.id + "' twice");
        c.items.push_back(std::move(item));
    }
    // Runs only once all items are in, because bands are read before them and an item may be
    // priced in a currency listed further down.
    const auto currency = [&](const std::string& id, const std::string& where) {
        const Item* item = c.Find(id);
        if (!item || item->isPart()) r.Fail(where, "'" + id + "' is no currency of the catalogue");
    };
    for (std::size_t i = 0; i < c.bands.size(); ++i)
        currency(c.bands[i].currency, "upgradeBands[" + std::to_string(i) + "]/currency");
    for (const Item& item : c.items)
        if (item.shop) currency(item.shop->currency, "items/" + item.id + "/shop/currency");

    const auto& loadout = r.At(root, "loadout", "");
    if (!loadout.is_array() || loadout.size() != backend::SlotCategories.size())
        r.Fail("loadout", "needs 4 part names");
    // The position decides the slot: entry i must name a starter item whose category equals
    // SlotCategories[i], so swapping two entries of different categories fails.
    for (std::size_t i = 0; i < backend::SlotCategories.size(); ++i) {
        const std::string at = "loadout[" + std::to_string(i) + "]";
        const Item* item = loadout[i].is_string() ? c.Find(loadout[i].get<std::string>()) : nullptr;
        if (!item || item->category() != backend::SlotCategories[i])
            r.Fail(at, "needs a part of the slot's kind from items");
        if (!item->From(Source::Starter)) r.Fail(at, "needs \"starter\" in its item's from");
        c.loadout[i] = item->id;
    }
    for (const auto& reward : r.At(root, "achievements", "")) {
        const std::string at = "achievements[" + std::to_string(c.achievements.size()) + "]/";
        Reward w{r.Word(reward, "item", at), r.Whole(reward, "amount", at, 1, std::int64_t{1} << 40), {}};
        const auto& needs = r.At(reward, "needs", at);
        // Exactly one condition per reward, as only the first key is looked at below.
        if (!needs.is_object() || needs.size() != 1)
            r.Fail(at + "needs", "names one count and the least it must reach");
        const auto stat = std::find_if(std::begin(Stats), std::end(Stats),
                                       [&](const auto& s) { return s.first == needs.begin().key(); });
        if (stat == std::end(Stats)) r.Fail(at + "needs", "counts battles, points, parts or upgrades");
        // data() serves as a C string key here, which works because the names in Stats are
        // literals and end in a null.
        w.needs = Condition{stat->second, r.Whole(needs, stat->first.data(), at + "needs/", 1, std::int64_t{1} << 31)};
        const Item* item = c.Find(w.item);
        if (!item) r.Fail(at + "item", "'" + w.item + "' is not in items");
        if (!item->From(Source::Achievement)) r.Fail(at + "item", "needs \"achievement\" in its item's from");
        c.achievements.push_back(std::move(w));
    }
    return c;
}

}  // namespace game::catalogue
