/*
 * Checks the item catalogue both as shipped and as deliberately damaged. The first tests load the
 * shipped file and compare prices, shop offers and achievements with fixed values, and match its
 * parts against the templates and icons on disk. The last test breaks one entry at a time in a
 * parsed copy and expects loading to fail with a message that names the file and the entry. Many
 * checks rely on the order and the counts in the shipped data, so editing that data means updating
 * them too.
 */
#include "game/catalogue/ItemCatalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace game::catalogue {
namespace {

namespace fs = std::filesystem;

ItemCatalogue Shipped() { return ItemCatalogue::Load(LANEWING_ASSETS_DIR "/catalogue.json"); }

nlohmann::json ShippedJson() {
    std::ifstream in(LANEWING_ASSETS_DIR "/catalogue.json");
    // The last two arguments make the parser throw on bad syntax and skip comments, so the shipped
    // file may contain comments.
    return nlohmann::json::parse(in, nullptr, true, true);
}

TEST(Catalogue, TheUpgradeCostTableHoldsTheDesignersValues) {
    const ItemCatalogue c = Shipped();
    const std::int64_t expected[6][4] = {{2000, 15, 20, 999999},    {3000, 20, 30, 999999},
                                         {5000, 30, 50, 999999},    {10000, 50, 100, 999999},
                                         {30000, 100, 200, 999999}, {50000, 200, 300, 999999}};
    // One level from each price band: 1 to 59, 60 to 79, 80 to 89, and 90, the top level.
    const int levels[4] = {1, 60, 80, 90};
    for (int tier = 1; tier <= 6; ++tier)
        for (int band = 0; band < 4; ++band)
            EXPECT_EQ(c.ShownCost(tier, levels[band]), expected[tier - 1][band]) << tier << " at " << levels[band];
    // Tier 3: the last level of each band and the first of the next.
    const struct {
        int level;
        std::int64_t cost;
        const char* currency;
    } tier3[] = {{59, 5000, "gold"}, {60, 30, "jinghe"}, {79, 30, "jinghe"}, {80, 50, "zuanshi"}, {89, 50, "zuanshi"}};
    for (const auto& t : tier3) {
        const auto charge = c.Upgrade(3, t.level);
        // Asserted, because the charge is dereferenced on the next lines and is empty when there
        // is nothing to sell.
        ASSERT_TRUE(charge) << t.level;
        EXPECT_EQ(charge->cost, t.cost) << t.level;
        EXPECT_EQ(charge->currency, t.currency) << t.level;
    }
    // The card still shows 999999 at level 90, but no upgrade can be bought there, so the shown
    // cost alone does not tell whether a sale is possible.
    EXPECT_FALSE(c.Upgrade(3, 90)) << "nothing is sold from the top level";
    EXPECT_FALSE(c.Upgrade(7, 1));
    EXPECT_EQ(c.ShownCost(7, 1), 0) << "a tier without prices costs nothing on a card";
    EXPECT_EQ(c.ShownCost(0, 1), 0);
}

TEST(Catalogue, EveryPlaneAndModuleOfTheGameIsAnItemWithItsTemplateAndIcon) {
    const ItemCatalogue c = Shipped();
    std::set<std::string> parts;
    auto note = [&](const std::string& name) {
        // Names outside the two prefixes are ignored, and so is plane_base, which has no item of
        // its own. The set keeps a name once even if both sources below supply it.
        if (name.starts_with("part_") || (name.starts_with("plane_") && name != "plane_base")) parts.insert(name);
    };
    for (const auto& entry : fs::directory_iterator(LANEWING_ASSETS_DIR "/templates"))
        note(entry.path().stem().string());
    // The templates that data files carry, as the engine finds them.
    std::ifstream in(LANEWING_ASSETS_DIR "/template_sections.json");
    const nlohmann::json sections = nlohmann::json::parse(in, nullptr, true, true);
    for (const auto& folder : sections["folders"])
        for (const auto& entry : fs::directory_iterator(fs::path(LANEWING_ASSETS_DIR) / folder.get<std::string>())) {
            std::ifstream file(entry.path());
            const nlohmann::json data = nlohmann::json::parse(file, nullptr, true, true);
            // The check is needed because data is const, and operator[] on a const object with a
            // missing key is undefined behaviour.
            if (data.contains("templates"))
                for (const auto& [name, t] : data["templates"].items()) note(name);
        }
    std::set<std::string> listed;
    int planes = 0, modules = 0, currencies = 0;
    for (const Item& item : c.items) {
        SCOPED_TRACE(item.id);
        // The icon is stored without folder or extension; a missing picture is reported under the
        // item's id by the trace above.
        EXPECT_TRUE(fs::exists(fs::path(LANEWING_ASSETS_DIR "/sprites") / (item.icon + ".svg"))) << item.icon;
        EXPECT_FALSE(item.name.empty());
        EXPECT_NE(item.name, item.id) << "a display name, not the code name";
        // An item that is not a part is counted as a currency and skips the template and level
        // checks.
        if (!item.isPart()) {
            ++currencies;
            continue;
        }
        listed.insert(item.prefab);
        (item.kind == ItemKind::Plane ? planes : modules) += 1;
        EXPECT_GE(item.startLevel, c.loadoutLevel) << "a part bought or won is worth equipping";
    }
    EXPECT_EQ(planes, 14);
    EXPECT_EQ(modules, 22);
    EXPECT_EQ(currencies, 4);
    // Comparing whole sets catches both a template without an item and an item whose template does
    // not exist.
    EXPECT_EQ(listed, parts) << "every plane and part template is an item";
}

TEST(Catalogue, TheShopOffersNineItemsInTheFilesOrder) {
    const ItemCatalogue c = Shipped();
    const auto offers = c.ShopOffers();
    ASSERT_EQ(offers.size(), 9u);
    // Position matters here: the offers must follow the file, so moving this entry in the
    // catalogue changes the result.
    EXPECT_EQ(offers[0]->id, "cyyl5");
    EXPECT_EQ(offers[0]->shop->amount, 3000);
    EXPECT_EQ(offers[0]->shop->currency, "gold");
    for (const Item* offer : offers) EXPECT_TRUE(offer->From(Source::Shop)) << offer->id;
    EXPECT_EQ(c.achievements.size(), 6u);
    // Each achievement waits for a count the backend keeps of the account's play.
    EXPECT_EQ(c.achievements[0].needs.stat, Stat::Battles);
    EXPECT_EQ(c.achievements[0].needs.atLeast, 1);
    EXPECT_EQ(c.achievements[4].needs.stat, Stat::Parts);
    EXPECT_EQ(c.achievements[4].needs.atLeast, 6) << "two parts beyond the starter four";
    EXPECT_EQ(c.At("caijue").category(), "plane");
    EXPECT_EQ(c.At("ksgrb5").kindWord(), "Fuwuqi");
    // An unknown id throws instead of returning an empty item, so callers need an id known to
    // exist.
    EXPECT_THROW(c.At("nothing"), std::out_of_range);
}

TEST(Catalogue, BadFilesNameTheEntryAtFault) {
    // Parses the shipped file anew for each case, so one case's damage cannot leak into the next.
    const auto with = [](auto change) {
        nlohmann::json j = ShippedJson();
        change(j);
        return j.dump();
    };
    // Each case pairs a damaged catalogue with the text its error must contain. The indices refer
    // to the shipped order: items[2] is cyyl5, which is why its currency error is reported under
    // that id. Some values are well formed but break a rule between entries, such as an id already
    // used by items[0], or a start level of 91 when the top is 90.
    const struct {
        std::string json;
        const char* mention;
    } cases[] = {
        {"[]", "not a JSON object"},
        {with([](auto& j) { j.erase("maxLevel"); }), "maxLevel: missing"},
        {with([](auto& j) { j["items"][0]["tier"] = 9; }), "items[0]/tier"},
        {with([](auto& j) { j["items"][0]["kind"] = "ship"; }), "items[0]/kind"},
        {with([](auto& j) { j["items"][1]["id"] = "lttj5"; }), "items[1]/id"},
        {with([](auto& j) { j["items"][2]["id"] = "a#b"; }), "items[2]/id"},
        {with([](auto& j) { j["items"][0]["startLevel"] = 91; }), "items[0]/startLevel"},
        {with([](auto& j) { j["items"][2].erase("shop"); }), "items[2]/shop"},
        {with([](auto& j) { j["items"][2]["shop"]["currency"] = "lttj5"; }), "cyyl5/shop/currency"},
        {with([](auto& j) {
             // The list becomes the JSON array [1, 2], two prices where a tier needs one for each
             // of the four bands.
             j["upgradeCost"]["1"] = {1, 2};
         }),
         "upgradeCost/1"},
        {with([](auto& j) { j["upgradeBands"][1]["from"] = 1; }), "upgradeBands[1]/from"},
        {with([](auto& j) { j["loadout"][0] = "hjzj"; }), "loadout[0]"},
        {with([](auto& j) { j["loadout"][0] = "qlhf5"; }), "loadout[0]"},
        {with([](auto& j) { j["loadoutLevel"] = 0; }), "loadoutLevel"},
        {with([](auto& j) { j["achievements"][0]["item"] = "qlhf5"; }), "achievements[0]/item"},
        {with([](auto& j) { j["achievements"][0].erase("needs"); }), "achievements[0]/needs: missing"},
        {with([](auto& j) {
             // A list of pairs that begin with a string becomes an object, here {"kills": 3},
             // whose key is not a count the catalogue knows.
             j["achievements"][1]["needs"] = {{"kills", 3}};
         }),
         "achievements[1]/needs"},
        {with([](auto& j) {
             // Both counts are valid alone; giving two in one achievement is what must be refused.
             j["achievements"][1]["needs"] = {{"battles", 1}, {"points", 1}};
         }),
         "achievements[1]/needs"},
        {with([](auto& j) {
             // A threshold of 0 would be met before any play, so it is rejected.
             j["achievements"][2]["needs"] = {{"battles", 0}};
         }),
         "achievements[2]/needs/battles"},
        {with([](auto& j) { j["stamina"]["start"] = 101; }), "stamina/start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mention);
        try {
            ItemCatalogue::FromJson(c.json, "cat.json");
            // Reached only when the damaged catalogue loads without an exception.
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            // Only a runtime_error is caught. The JSON library's own exceptions do not derive from
            // it, so one that escaped the loader untranslated would fail the test.
            EXPECT_NE(std::string(e.what()).find("cat.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.mention), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace game::catalogue
