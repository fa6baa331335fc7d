#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/CatalogueItem.h"

namespace server {

// What the backend offers every player, loaded from a JSON data file.
struct Catalogue {
    struct AccountDefaults {
        std::int64_t gold = 0, zuanshi = 0, jinghe = 0, shengjin = 0, buff = 0, points = 0, tili = 0;
        std::string text;
    };

    std::string version;
    std::string versionOperation;
    std::vector<std::string> announcements;
    std::map<std::string, std::string, std::less<>> gates;  // gate type -> answer
    std::string gateDefault;
    AccountDefaults account;
    std::array<std::string, 4> loadout;  // plane, shield part, secondary weapon, wingman
    std::int64_t loadoutLevel = 1;
    std::vector<CatalogueItem> offers;
    std::vector<CatalogueItem> achievements;
    std::map<std::string, CatalogueItem, std::less<>> giftCodes;
    std::map<std::int64_t, std::array<std::int64_t, 3>> upgradeCost;  // tier -> cost below 60, 60-79, 80-89
    std::int64_t maxLevel = 90;
    // Each part's tier, which prices its upgrades; parts not listed have defaultTier.
    std::map<std::string, std::int64_t, std::less<>> partTiers;
    std::int64_t defaultTier = 1;

    std::int64_t TierOf(std::string_view part) const;

    // Throws std::runtime_error naming the file and the entry at fault.
    static Catalogue Load(const std::filesystem::path& file);
    static Catalogue FromJson(std::string_view text, std::string_view origin);
};

}  // namespace server
