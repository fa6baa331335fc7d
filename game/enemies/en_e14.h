#pragma once

#include "game/enemies/PatternEnemy.h"

namespace game {

// Regular enemy tier 4.
class en_e14 final : public PatternEnemy {
public:
    en_e14() : PatternEnemy(4) {}
    static void Reflect(engine::Reflection<en_e14>& r) { r.base<PatternEnemy>(); }
};

}  // namespace game
