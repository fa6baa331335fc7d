/*
 * Forwards the effect's two animation calls to the shared buff pool helpers.
 */
#include "game/battle/buffFontDie.h"

#include "game/battle/BuffPoolReturn.h"

namespace game {

void buffFontDie::initAll() { PlayPickupSound(gameObject()); }
void buffFontDie::die() { ReturnToBuffPool(gameObject()); }

}  // namespace game
