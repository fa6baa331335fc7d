#pragma once

#include "game/modules/ShieldModule.h"

namespace game {

// The plain shield part: hit points only, where it was made.
class hjzjControl final : public ShieldModule {
public:
    hjzjControl() : ShieldModule({.followsPlayer = false, .initAll = false}) {}

    static void Reflect(engine::Reflection<hjzjControl>& r) { r.base<ShieldModule>(); }
};

}  // namespace game
