/*
 * Builds a card for each catalogue part that the shelf's category lets through and keeps a
 * reference to it. Awake puts the item's data into the overrides, instantiates the card, fills its
 * view and hands it the shelf's message text and animator. cards() returns the kept references in
 * placement order and leaves out the empty ones.
 */
#include "game/screens/ItemShelf.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Require.h"
#include "engine/data/Assets.h"
#include "game/catalogue/Items.h"
#include "game/menus/ItemView.h"
#include "game/menus/List.h"
#include "game/screens/TJ_List.h"

namespace game::menus {

void ItemShelf::Awake() {
    // Counts accepted items only, so skipped ones leave no gap: if the first and third items
    // match, they take cells 0 and 1.
    int placed = 0;
    for (const catalogue::Item& item : catalogue::Items().items) {
        if (!item.isPart() || (!category.empty() && item.category() != category)) continue;
        const engine::Vector2 at = grid.Cell(placed);
        // The item is the card's before it wakes: its first query asks for this item.
        const nlohmann::json overrides{{"name", item.id},
                                       {"components",
                                        {{{"type", "RectTransform"},
                                          {"anchoredPosition", {at.x, at.y}},
                                          {"sizeDelta", {grid.cellSize.x, grid.cellSize.y}}},
                                         {{"type", "TJ_List"},
                                          {"TYPE_NAME", item.id},
                                          {"TYPE_LEIXING", item.category()},
                                          {"TYPE_JIEJI", item.tier}},
                                         {{"type", "xiaohao"}, {"jieji", item.tier}}}}};
        engine::GameObject& made = engine::InstantiateWith(card, overrides, &content->transform());
        ShowItem(engine::Require<List>(made, "card"), item);
        TJ_List& list = engine::Require<TJ_List>(made, "card");
        // Both references are set after instantiation, so a card must not need them while it is
        // being created.
        list.message = message;
        list.msg = msg;
        cards_.emplace_back(&list);
        ++placed;
    }
    content->sizeDelta.y = grid.Height(placed);
}

std::vector<TJ_List*> ItemShelf::cards() const {
    std::vector<TJ_List*> out;
    for (const auto& c : cards_)
        if (c) out.push_back(c.get());
    return out;
}

}  // namespace game::menus
