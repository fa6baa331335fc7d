#pragma once

#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/Items.h"

namespace game::menus {

// Shows an item's display name and icon from the catalogue when it wakes, so a caption of a
// currency or a part reads as every other screen names it.
class ItemLabel : public engine::Behaviour {
public:
    std::string item;
    engine::ObjectRef<engine::Text> Name;
    engine::ObjectRef<engine::Image> icon;

    void Awake() override;

    static void Reflect(engine::Reflection<ItemLabel>& r) {
        r.readsData(&catalogue::ReadItems)
            .field("item", &ItemLabel::item)
            .field("Name", &ItemLabel::Name)
            .field("icon", &ItemLabel::icon);
    }
};

}  // namespace game::menus
