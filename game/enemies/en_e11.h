/*
 * Fixes the tier at 1 and takes its behaviour and reflected members from PatternEnemy.
 */
#pragma once

#include "game/enemies/PatternEnemy.h"

namespace game {

// Regular enemy tier 1.
class en_e11 final : public PatternEnemy {
public:
    en_e11() : PatternEnemy(1) {}
    static void Reflect(engine::Reflection<en_e11>& r) { r.base<PatternEnemy>(); }
};

}  // namespace game
