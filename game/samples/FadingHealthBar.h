#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/samples/SharedHealth.h"

namespace game {

// A health bar with a trailing fade bar: a primary click takes 10, a secondary click drains
// 5 per second for 2 s, and the fade bar follows the health down after `fadeDelay`.
class FadingHealthBar : public engine::Behaviour {
public:
    // Shared by every bar of the engine.
    static float& health_point() { return SharedHealth::Get().health_point; }
    static float& fade_health_point() { return SharedHealth::Get().fade_health_point; }

    float MaxHP = 100;
    engine::ObjectRef<engine::Image> health_image;
    engine::ObjectRef<engine::Image> health_fade;
    float elapsedTime = 0;
    float fadeDelay = 0;
    engine::RoutineId drainRoutine;

    void Awake() override;
    void Update() override;

    void LoseHealth(float amount);
    void StartDrain(float rate, float duration);
    engine::Routine DrainRoutine(float rate, float duration);

    static void Reflect(engine::Reflection<FadingHealthBar>& r) {
        r.field("MaxHP", &FadingHealthBar::MaxHP)
            .field("health_image", &FadingHealthBar::health_image)
            .field("health_fade", &FadingHealthBar::health_fade)
            .field("elapsedTime", &FadingHealthBar::elapsedTime)
            .field("fadeDelay", &FadingHealthBar::fadeDelay);
    }
};

}  // namespace game
