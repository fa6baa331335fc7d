#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// Start-over buttons: `Reload` loads the running scene afresh, `Reload2` the endless-mode battle.
// Reload2 skips the stamina check of the navigator's endless entry, so only test scenes carry it.
class reload : public engine::Behaviour {
public:
    void Reload();
    void Reload2();

    static void Reflect(engine::Reflection<reload>& r) {
        r.method("Reload", &reload::Reload).method("Reload2", &reload::Reload2);
    }
};

}  // namespace game
