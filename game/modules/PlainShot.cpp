/*
 * Sets up a trigger body, then advances at kSpeed every physics step.
 */
#include "game/modules/PlainShot.h"

namespace game {

void PlainShot::Start() { MakeTriggerBody(); }

void PlainShot::FixedUpdate() { Advance(kSpeed); }

}  // namespace game
