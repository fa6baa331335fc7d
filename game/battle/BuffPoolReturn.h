#pragma once

#include "engine/core/GameObject.h"

namespace game {

// Gives an object back to the buffPool on the battle manager's EnemyAll object, under its own
// name; throws MissingObject when there is none.
void ReturnToBuffPool(engine::GameObject& object);

// Plays the pickup sound that belongs to an object's tag; other tags play nothing.
void PlayPickupSound(const engine::GameObject& object);

}  // namespace game
