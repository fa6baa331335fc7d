#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogue/Items.h"
#include "game/screens/ShelfGrid.h"

namespace game::menus {

class TJ_List;

// A tab of the warehouse: when it is first shown, one `card` per part of the catalogue of its
// `category` (every part when empty), in the `grid` under `content`, each card's item,
// tier, name and icon the catalogue's. The cards' messages go to the screen's popup.
class ItemShelf : public engine::Behaviour {
public:
    std::string category;
    engine::Template card;
    engine::ObjectRef<engine::RectTransform> content;
    ShelfGrid grid;
    engine::ObjectRef<engine::Text> message;
    engine::ObjectRef<engine::Animator> msg;

    void Awake() override;

    // The cards in the order they stand on the shelf.
    std::vector<TJ_List*> cards() const;

    static void Reflect(engine::Reflection<ItemShelf>& r) {
        r.readsData(&catalogue::ReadItems)
            .field("category", &ItemShelf::category)
            .field("card", &ItemShelf::card)
            .field("content", &ItemShelf::content)
            .field("grid", &ItemShelf::grid)
            .field("message", &ItemShelf::message)
            .field("msg", &ItemShelf::msg);
    }

private:
    std::vector<engine::ObjectRef<TJ_List>> cards_;
};

}  // namespace game::menus
