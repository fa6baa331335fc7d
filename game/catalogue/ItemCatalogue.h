#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/backend/ItemKinds.h"

namespace game::catalogue {

enum class ItemKind { Plane, Shield, Secondary, Wingman, Other };

// Where an item can be had.
enum class Source { Starter, Shop, Achievement, Gift };

// An amount of a currency; the currency is the id of an item of kind Other.
struct Price {
    std::int64_t amount = 0;
    std::string currency;
};

struct Item {
    std::string id;    // the part name the protocol and the codex use
    std::string name;  // what the screens show
    std::string icon;  // sprite
    ItemKind kind = ItemKind::Other;
    std::string prefab;           // the template the battle spawns; empty for other items
    int tier = 0;                 // row of the upgrade cost table; 0 for other items
    int startLevel = 0;           // level of a part once bought or won
    int attack = 0, defence = 0;  // the codex's ratings out of 5
    std::vector<Source> from;
    std::optional<Price> shop;
    std::string info;  // the codex text

    bool isPart() const { return kind != ItemKind::Other; }
    bool From(Source s) const;
    // The protocol's texts for the kind: the category value (PlaneCategory ...) and the kind word
    // of offers and gifts (PlaneKind ...).
    std::string_view category() const;
    std::string_view kindWord() const;
};

// What the backend counts of an account's play, which an achievement's condition reads: battles
// settled, points booked, parts owned, upgrades bought.
enum class Stat { Battles, Points, Parts, Upgrades };

// Holds once the count has reached atLeast.
struct Condition {
    Stat stat = Stat::Battles;
    std::int64_t atLeast = 0;
};

struct Reward {
    std::string item;
    std::int64_t amount = 0;
    Condition needs;  // when it may be claimed
};

struct Stamina {
    std::int64_t start = 0, max = 0, battle = 0, refillSeconds = 1;
};

// One upgrade as sold: its price in the currency of the band the level is in.
struct UpgradeCharge {
    std::int64_t cost = 0;
    std::string_view currency;
    std::size_t band = 0;
};

// Every item of the game, read from assets/catalogue.json, and the prices that follow from it.
struct ItemCatalogue {
    struct Band {
        int from = 1;
        std::string currency;
    };

    int maxLevel = 90;
    std::vector<Band> bands;                               // by rising level
    std::map<int, std::vector<std::int64_t>> upgradeCost;  // tier -> one price per band
    std::int64_t topLevelCost = 0;
    std::array<std::string, backend::SlotCategories.size()> loadout;  // in slot order
    int loadoutLevel = 1;
    Stamina stamina;
    std::vector<Reward> achievements;
    std::vector<Item> items;

    const Item* Find(std::string_view id) const;
    // Throws std::out_of_range naming the id.
    const Item& At(std::string_view id) const;
    // The items the shop offers, in the file's order.
    std::vector<const Item*> ShopOffers() const;

    // The band of a level: the last one it has reached.
    std::size_t BandOf(int level) const;
    // What upgrading an item of `tier` at `level` costs; nothing from maxLevel on or for a tier
    // without prices.
    std::optional<UpgradeCharge> Upgrade(int tier, int level) const;
    // What a card shows for the next upgrade: the price, topLevelCost from maxLevel on, 0 for a
    // tier without prices.
    std::int64_t ShownCost(int tier, int level) const;

    // Throws std::runtime_error naming the file and the entry at fault.
    static ItemCatalogue Load(const std::filesystem::path& file);
    static ItemCatalogue FromJson(std::string_view text, std::string_view origin);
};

inline constexpr std::string_view CatalogueFile = "catalogue.json";

}  // namespace game::catalogue
