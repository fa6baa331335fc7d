/*
 * Reads and sets the current world's clock, which is looked up anew on each call rather than kept.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine::Time {

namespace {
Clock& C() { return World::Current().clock(); }
}  // namespace

float time() { return float(C().inFixedStep ? C().fixedTime : C().time); }
float fixedTime() { return float(C().fixedTime); }
float unscaledTime() { return float(C().unscaledTime); }
float unscaledDeltaTime() { return C().unscaledDeltaTime; }
float timeScale() { return C().timeScale; }
// -1 becomes 0, and so does NaN: std::max returns its first argument when the comparison fails.
void SetTimeScale(float scale) { C().timeScale = std::max(0.0f, scale); }
int frameCount() { return C().frameCount; }
int targetFrameRate() { return C().targetFrameRate; }
void SetTargetFrameRate(int fps) { C().targetFrameRate = fps; }

}  // namespace engine::Time
