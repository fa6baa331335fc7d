/*
 * Starts a shake on a tween taken from AnimationService and returns a weak handle to it.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/AnimationService.h"
#include "engine/anim/ShakeTween.h"

namespace engine::Tween {

TweenHandle ShakePosition(Transform& target, float duration, Vector3 strength, int vibrato, float randomness,
                          bool fadeOut) {
    std::shared_ptr<ShakeTween> t = AnimationService::Get().NextTween();
    t->Start(target, duration, strength, vibrato, randomness, fadeOut, Engine::Current().random());
    // The generation ties the handle to this run of the tween object.
    return TweenHandle(t, t->generation());
}

}  // namespace engine::Tween
