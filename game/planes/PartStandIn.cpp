/*
 * Adds HP to the player's maximum, dropping any fraction.
 */
#include "game/planes/PartStandIn.h"

#include "game/battle/GameManager.h"

namespace game {

void PartStandIn::Start() { GameManager::GetInstance().AddMaxHp(static_cast<int>(HP)); }

}  // namespace game
