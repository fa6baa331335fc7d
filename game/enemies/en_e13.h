#pragma once

#include "game/enemies/PatternEnemy.h"

namespace game {

// Regular enemy tier 3.
class en_e13 final : public PatternEnemy {
public:
    en_e13() : PatternEnemy(3) {}
    static void Reflect(engine::Reflection<en_e13>& r) { r.base<PatternEnemy>(); }
};

}  // namespace game
