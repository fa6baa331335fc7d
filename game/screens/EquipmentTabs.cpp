/*
 * The order of the array is the tab numbering: ShowTab(2) leaves HUDUN active and turns off the
 * rest.
 */
#include "game/screens/EquipmentTabs.h"

#include <array>

namespace game::menus {

void EquipmentTabs::ShowTab(int index) {
    const std::array<engine::ObjectRef<engine::GameObject>*, 6> roots{&ALLEQ, &PLANE, &HUDUN, &FUWUQI, &LIAOJI, &OTHER};
    // Checked before the loop, since an index matching no root would turn all six off.
    if (index < 0 || index >= static_cast<int>(roots.size())) return;
    for (std::size_t i = 0; i < roots.size(); ++i) (*roots[i])->SetActive(static_cast<int>(i) == index);
}

}  // namespace game::menus
