/*
 * Shows the one currency icon that matches an offer's price type and hides the other three.
 */
#include "game/screens/sd_list.h"

#include <array>

#include "engine/core/GameObject.h"

namespace game::menus {

void sd_list::ShowPriceType(std::string_view type) {
    const std::array<std::string_view, 4> types{GoldPrice, JinghePrice, ZuanshiPrice, ShengjinPrice};
    // Paired with types by index, so both arrays must keep the same order.
    const std::array<engine::ObjectRef<engine::GameObject>*, 4> icons{&typeGold, &typeJinghe, &typeZhuanshi,
                                                                      &typeShengjin};
    bool known = false;
    for (std::string_view t : types) known = known || t == type;
    // An unknown type leaves the icons as they were.
    if (!known) return;
    for (std::size_t i = 0; i < icons.size(); ++i) (*icons[i])->SetActive(types[i] == type);
}

}  // namespace game::menus
