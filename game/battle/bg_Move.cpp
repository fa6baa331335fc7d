/*
 * Derives the vertical offset from total game time, so 3 s gives 1.5.
 */
#include "game/battle/bg_Move.h"

#include "engine/time/Time.h"
#include "game/battle/Texts.h"

namespace game {

void bg_Move::FixedUpdate() {
    bg->material.SetTextureOffset(battle::ScrollTextureName, {0, engine::Time::time() * 0.5f});
}

}  // namespace game
