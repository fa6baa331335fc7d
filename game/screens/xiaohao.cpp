#include "game/screens/xiaohao.h"

#include <string>

#include "game/menus/MenuBackend.h"
#include "game/screens/UpgradeCost.h"

namespace game::menus {

void xiaohao::ReadData() { UpgradeCost(0, 0); }

void xiaohao::FixedUpdate() {
    // The label reads something else until the card's first reply: nothing to show yet.
    const std::optional<int> level = ParseWhole(levelNow->text);
    if (!level) return;
    level_ = *level;
    if (level_ < 90) {
        gold->SetEnabled(level_ < 60);
        suipian->SetEnabled(level_ >= 60 && level_ < 80);
        zuanshi->SetEnabled(level_ >= 80);
    }
    cost_ = UpgradeCost(jieji, level_);
    if (cost_ >= 1) XiaoHao->text = std::to_string(cost_);
}

}  // namespace game::menus
