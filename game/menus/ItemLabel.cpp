#include "game/menus/ItemLabel.h"

#include "game/catalogue/Items.h"

namespace game::menus {

void ItemLabel::Awake() {
    const catalogue::Item& shown = catalogue::Items().At(item);
    if (Name) Name->text = shown.name;
    if (icon) icon->sprite = shown.icon;
}

}  // namespace game::menus
