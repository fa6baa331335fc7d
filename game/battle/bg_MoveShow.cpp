/*
 * Derives the vertical offset from total game time, not from the previous offset.
 */
#include "game/battle/bg_MoveShow.h"

#include "engine/time/Time.h"
#include "game/battle/Texts.h"

namespace game {

void bg_MoveShow::FixedUpdate() {
    // speed is the seconds per whole texture and must not be 0.
    bg->material.SetTextureOffset(battle::ScrollTextureName, {0, engine::Time::time() / speed});
}

}  // namespace game
