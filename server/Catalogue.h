#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue/ItemCatalogue.h"
#include "server/CatalogueItem.h"

namespace server {

// What the backend says and gives: its own data file (version, announcements, gates, a new
// account's balances, gift codes) over the game's item catalogue, which prices and levels
// every item.
struct Catalogue {
    struct AccountDefaults {
        std::int64_t gold = 0, zuanshi = 0, jinghe = 0, shengjin = 0, buff = 0, points = 0;
        std::string text;
    };

    std::string version;
    std::string versionOperation;
    std::vector<std::string> announcements;
    std::map<std::string, std::string, std::less<>> gates;  // gate type -> answer
    std::string gateDefault;
    AccountDefaults account;
    std::map<std::string, CatalogueItem, std::less<>> giftCodes;
    game::catalogue::ItemCatalogue items;
    // The shop's nine offers and the achievements' six rewards, as the list replies carry them.
    std::vector<CatalogueItem> offers;
    std::vector<CatalogueItem> achievements;

    // Throws std::runtime_error naming the file and the entry at fault.
    static Catalogue Load(const std::filesystem::path& file, const std::filesystem::path& itemsFile);
    static Catalogue FromJson(std::string_view text, std::string_view origin, game::catalogue::ItemCatalogue items);
};

}  // namespace server
