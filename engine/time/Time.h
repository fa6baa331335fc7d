#pragma once

#include "engine/core/World.h"

namespace engine::Time {

// Game time of the current engine; inside a fixed step time and deltaTime are the step's.
float time();
// Inline: every shot and bullet asks for one of them each step.
inline float deltaTime() {
    const Clock& c = World::Current().clock();
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
inline float fixedDeltaTime() { return World::Current().clock().fixedDeltaTime; }
float fixedTime();
float unscaledTime();
float unscaledDeltaTime();
float timeScale();
void SetTimeScale(float scale);
int frameCount();
int targetFrameRate();
void SetTargetFrameRate(int fps);  // -1: uncapped

}  // namespace engine::Time
