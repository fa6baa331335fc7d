#pragma once

namespace engine::Time {

// Game time of the current engine; inside a fixed step time and deltaTime are the step's.
float time();
float deltaTime();
float fixedDeltaTime();
float fixedTime();
float unscaledTime();
float unscaledDeltaTime();
float timeScale();
void SetTimeScale(float scale);
int frameCount();
int targetFrameRate();
void SetTargetFrameRate(int fps);  // -1: uncapped

}  // namespace engine::Time
