#pragma once

#include "engine/anim/TweenHandle.h"
#include "engine/core/Math.h"

namespace engine {

class Transform;

namespace Tween {
// Starts a position shake of `duration` game seconds on the current engine; randomness in degrees.
TweenHandle ShakePosition(Transform& target, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);
}  // namespace Tween

}  // namespace engine
