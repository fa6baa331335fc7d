#pragma once

#include "engine/time/Engine.h"

namespace app {

// Headless frames run far faster than a reply can come back, so each frame first lets the
// requests in flight finish: a reply then always lands in the frame after its request, and a
// seeded run with the same script is the same run.
void WaitForReplies(engine::Engine& e);

}  // namespace app
