#include "engine/anim/Tween.h"

#include "engine/anim/AnimationService.h"
#include "engine/anim/ShakeTween.h"

namespace engine::Tween {

TweenHandle ShakePosition(Transform& target, float duration, Vector3 strength, int vibrato, float randomness,
                          bool fadeOut) {
    AnimationService& s = AnimationService::Get();
    auto t = std::make_shared<ShakeTween>(target, duration, strength, vibrato, randomness, fadeOut,
                                          Engine::Current().random());
    return TweenHandle(s.AddTween(std::move(t)));
}

}  // namespace engine::Tween
