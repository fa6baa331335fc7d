#pragma once

#include "game/enemies/PatternEnemy.h"

namespace game {

// Regular enemy tier 2.
class en_e12 final : public PatternEnemy {
public:
    en_e12() : PatternEnemy(2) {}
    static void Reflect(engine::Reflection<en_e12>& r) { r.base<PatternEnemy>(); }
};

}  // namespace game
