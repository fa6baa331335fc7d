#pragma once

#include <vector>

#include "game/planes/HullVariant.h"

namespace game {

class KeyedPool;

// What one weapon-module class sets of the frame (WeaponModule).
struct ModuleVariant {
    // The module's pool, read when the module starts (its pool class's Instance).
    KeyedPool* (*pool)() = nullptr;
    // Muzzles as child-index groups under the module, read when it starts; none for modules that
    // fire from Pos1/Pos2 or from their own position.
    std::vector<HullVariant::FirePointGroup> muzzles = {};
    // Copies the battle state at the head of every physics step instead of every frame.
    bool copiesAtStep = false;
    // Plays the max-level animation on the module's own animator (and copies MAX).
    bool maxAnimation = false;
};

}  // namespace game
