#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// The damage one contact of an enemy body or bullet does to the player.
class EnemyHit : public engine::Behaviour {
public:
    int hit = 0;

    void SetHit(int value) { hit = value; }
    int GetHit() const { return hit; }

    static void Reflect(engine::Reflection<EnemyHit>& r) { r.field("hit", &EnemyHit::hit); }
};

}  // namespace game
