#pragma once

#include "engine/time/Engine.h"

namespace game {

// Makes the sample behaviours loadable from data: the components in the engine's registry and
// the trigger resetter among the engine's animator state behaviours.
void RegisterSampleTypes(engine::Engine& engine);

}  // namespace game
