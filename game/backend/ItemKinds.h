#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/backend/ReplyFields.h"
#include "game/backend/Texts.h"

// How the protocol names the kinds of items and the loadout's slots, for the game and the backend.
namespace game::backend {

// A kind's two texts: its category (loadout records, equipment requests, owned parts) and its
// kind word (the shop's, achievements' and gift replies' entries).
struct KindTexts {
    std::string_view category;
    std::string_view word;
};

inline constexpr KindTexts PlaneTexts{PlaneCategory, PlaneKind};
inline constexpr KindTexts ShieldTexts{ShieldCategory, ShieldKind};
inline constexpr KindTexts SecondaryTexts{SecondaryCategory, SecondaryKind};
inline constexpr KindTexts WingmanTexts{WingmanCategory, WingmanKind};
inline constexpr KindTexts OtherTexts{OtherCategory, OtherKind};

// The loadout's part slots in the order the profile reply, the stored loadout and a new
// account's parts hold them: plane, shield part, secondary weapon, wingman.
inline constexpr std::array<KindTexts, profile_field::SlotCount> SlotKinds{PlaneTexts, ShieldTexts, SecondaryTexts,
                                                                           WingmanTexts};
inline constexpr std::array<std::string_view, profile_field::SlotCount> SlotCategories = [] {
    std::array<std::string_view, profile_field::SlotCount> categories{};
    for (std::size_t i = 0; i < categories.size(); ++i) categories[i] = SlotKinds[i].category;
    return categories;
}();

constexpr bool IsSlotCategory(std::string_view category) {
    for (const std::string_view slot : SlotCategories)
        if (slot == category) return true;
    return false;
}

// The category of a kind word: a slot's, or with `otherItems` also OtherKind's; nullopt else.
constexpr std::optional<std::string_view> CategoryOfKindWord(std::string_view word, bool otherItems) {
    for (const KindTexts& slot : SlotKinds)
        if (slot.word == word) return slot.category;
    if (otherItems && word == OtherTexts.word) return OtherTexts.category;
    return std::nullopt;
}

}  // namespace game::backend
