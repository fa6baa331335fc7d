#pragma once

#include "game/enemies/PatternEnemy.h"

namespace game {

// Regular enemy tier 6.
class en_e16 final : public PatternEnemy {
public:
    en_e16() : PatternEnemy(6) {}
    static void Reflect(engine::Reflection<en_e16>& r) { r.base<PatternEnemy>(); }
};

}  // namespace game
