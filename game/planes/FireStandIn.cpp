/*
 * Sets the shared fire flag, which PlaneHull copies in Update.
 */
#include "game/planes/FireStandIn.h"

#include "game/battle/GameManager.h"

namespace game {

void FireStandIn::OpenFire() { GameManager::GetInstance().FIRE = true; }

}  // namespace game
