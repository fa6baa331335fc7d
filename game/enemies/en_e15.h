#pragma once

#include "game/enemies/PatternEnemy.h"

namespace game {

// Regular enemy tier 5.
class en_e15 final : public PatternEnemy {
public:
    en_e15() : PatternEnemy(5) {}
    static void Reflect(engine::Reflection<en_e15>& r) { r.base<PatternEnemy>(); }
};

}  // namespace game
