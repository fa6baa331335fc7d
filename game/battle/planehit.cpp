/*
 * Spends a non-piercing shot's damage on its first read after activation.
 */
#include "game/battle/planehit.h"

namespace game {

int planehit::ReadHitDamage() {
    if (chuantou) return hit;
    if (!firstContact) return 0;
    firstContact = false;
    return hit;
}

}  // namespace game
