/*
 * Ends the effect by handing its object to the pool helper.
 */
#include "game/battle/enDie.h"

#include "game/battle/BuffPoolReturn.h"

namespace game {

void enDie::huishou() { ReturnToBuffPool(gameObject()); }

}  // namespace game
