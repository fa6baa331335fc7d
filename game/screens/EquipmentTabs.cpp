#include "game/screens/EquipmentTabs.h"

#include <array>

namespace game::menus {

void EquipmentTabs::ShowTab(int index) {
    const std::array<engine::ObjectRef<engine::GameObject>*, 6> roots{&ALLEQ, &PLANE, &HUDUN, &FUWUQI, &LIAOJI, &OTHER};
    if (index < 0 || index >= static_cast<int>(roots.size())) return;
    for (int i = 0; i < static_cast<int>(roots.size()); ++i) (*roots[i])->SetActive(i == index);
}

}  // namespace game::menus
