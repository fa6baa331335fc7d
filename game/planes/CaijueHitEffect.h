#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/KeyedPool.h"

namespace game {

// How a caijue salvo or sub-shot picks its hit effect: above `chanceThreshold` a random draw
// shows the chance effect (counted on the shared board), otherwise the plain effect `plainRise`
// above the shot; after more than ten chance effects the next hit shows the charged one.
struct CaijueHitRule {
    float chanceThreshold = 0;
    float plainRise = 0;
};

// Shows the hit effect of a caijue shot on `enemy`; a missing effect or board throws.
void CaijueHitEffect(KeyedPool& pool, const engine::GameObject& enemy, const engine::Transform& shot,
                     CaijueHitRule rule);

}  // namespace game
