#include "game/screens/xiaohao.h"

#include <string>

#include "game/catalogue/Items.h"
#include "game/menus/MenuBackend.h"

namespace game::menus {

void xiaohao::FixedUpdate() {
    // The label reads something else until the card's first reply: nothing to show yet.
    const std::optional<int> level = ParseWhole(levelNow->text);
    if (!level) return;
    level_ = *level;
    const catalogue::ItemCatalogue& items = catalogue::Items();
    if (level_ < items.maxLevel) {
        const std::size_t band = items.BandOf(level_);
        gold->SetEnabled(band == 0);
        suipian->SetEnabled(band == 1);
        zuanshi->SetEnabled(band >= 2);
    }
    cost_ = static_cast<int>(items.ShownCost(jieji, level_));
    if (cost_ >= 1) XiaoHao->text = std::to_string(cost_);
}

}  // namespace game::menus
