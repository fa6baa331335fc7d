/*
 * Rereads the full-power flag each physics step, so shots already flying change speed too.
 */
#include "game/modules/qwzxB1.h"

#include "game/battle/GameManager.h"

namespace game {

void qwzxB1::Start() { MakeTriggerBody(); }

void qwzxB1::FixedUpdate() { Advance(GameManager::GetInstance().MAX ? kMaxSpeed : kSpeed); }

}  // namespace game
