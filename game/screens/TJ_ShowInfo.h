#pragma once

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace game::menus {

// A codex entry's info panel, opened and closed by its animator.
class TJ_ShowInfo : public engine::Behaviour {
public:
    void InfoOpen();
    void InfoClose();

    static void Reflect(engine::Reflection<TJ_ShowInfo>& r) {
        r.method("InfoOpen", &TJ_ShowInfo::InfoOpen).method("InfoClose", &TJ_ShowInfo::InfoClose);
    }
};

}  // namespace game::menus
