/*
 * Applies clicks to the shared health, lets the fade value trail behind it and shows both as
 * fractions of MaxHP. As the values are shared, the Awake of one bar resets them for all.
 */
#include "game/samples/FadingHealthBar.h"

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace game {

namespace {
constexpr float kClickDamage = 10;
constexpr float kDrainRate = 5;
constexpr float kDrainSeconds = 2;
constexpr float kFadeSpeed = 2;
}  // namespace

void FadingHealthBar::Awake() { health_point() = fade_health_point() = MaxHP; }

void FadingHealthBar::LoseHealth(float amount) { health_point() -= amount; }

void FadingHealthBar::Update() {
    float& health = health_point();
    float& fade = fade_health_point();
    if (engine::Input::GetMouseButtonDown(0)) {
        // A click restarts the wait before the fade bar moves; a drain does not.
        elapsedTime = 0;
        health -= kClickDamage;
    } else if (engine::Input::GetMouseButtonDown(1)) {
        StartDrain(kDrainRate, kDrainSeconds);
    }
    float dt = engine::Time::deltaTime();
    elapsedTime += dt;
    // At dt = 0.02 the fade closes 4% of the gap, so 100 over a health of 90 becomes 99.6.
    if (health < fade && elapsedTime > fadeDelay) fade = engine::Mathf::Lerp(fade, health, kFadeSpeed * dt);
    health_image->fillAmount = health / MaxHP;
    health_fade->fillAmount = fade / MaxHP;
}

void FadingHealthBar::StartDrain(float rate, float duration) {
    // A new drain replaces the running one, so drains never add up.
    if (drainRoutine) StopCoroutine(drainRoutine);
    drainRoutine = StartCoroutine(DrainRoutine(rate, duration));
}

engine::Routine FadingHealthBar::DrainRoutine(float rate, float duration) {
    float t = 0;
    while (health_point() >= 0 && t <= duration) {
        float dt = engine::Time::deltaTime();
        health_point() -= rate * dt;
        t += dt;
        co_await engine::NextFrame();
    }
}

}  // namespace game
