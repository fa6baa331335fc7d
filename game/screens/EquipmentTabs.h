#pragma once

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace game::menus {

// The warehouse's category switch over six roots: all items, planes, shield parts, secondary
// weapons, wingmen, other items.
class EquipmentTabs : public engine::Behaviour {
public:
    engine::ObjectRef<engine::GameObject> ALLEQ, PLANE, HUDUN, FUWUQI, LIAOJI, OTHER;

    // Tab 0 to 5 active, the other five inactive; any other index changes nothing.
    void ShowTab(int index);

    static void Reflect(engine::Reflection<EquipmentTabs>& r) {
        r.field("ALLEQ", &EquipmentTabs::ALLEQ)
            .field("PLANE", &EquipmentTabs::PLANE)
            .field("HUDUN", &EquipmentTabs::HUDUN)
            .field("FUWUQI", &EquipmentTabs::FUWUQI)
            .field("LIAOJI", &EquipmentTabs::LIAOJI)
            .field("OTHER", &EquipmentTabs::OTHER);
    }
};

}  // namespace game::menus
