#pragma once

#include "game/enemies/PatternEnemy.h"

namespace game {

// Regular enemy tier 7.
class en_e17 final : public PatternEnemy {
public:
    en_e17() : PatternEnemy(7) {}
    static void Reflect(engine::Reflection<en_e17>& r) { r.base<PatternEnemy>(); }
};

}  // namespace game
