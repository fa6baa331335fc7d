// hlzx: `initAll` by name 2 s after `ShieldModule::Start` (ShieldModule.cpp) sets `Heal` from the
// shield level (`ShieldBandOf`); every physics step then heals the battle by `Heal`.
#include "game/modules/hlzx.h"

#include <algorithm>

#include "game/battle/Volley.h"

namespace game {

void hlzx::FixedUpdate() {
    RunQuietly([&] {
        GameManager& m = Mgr();
        const float before = m.lastHP;
        m.Heal(Heal);
        healed_ += std::max(0.0f, m.lastHP - before);
    });
}

void hlzx::initAll() { Heal = ShieldBandOf(Mgr().HuDunLevel).heal; }

}  // namespace game
