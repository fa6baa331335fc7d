/*
 * Drives a two-phase flight: goTop falls step by step to about -5, then fallSpeed grows instead,
 * and the current phase's signed speed feeds MoveDown.
 */
#include "game/bosses/tkyzb2.h"

#include "engine/time/Time.h"
#include "game/bosses/BossBullet.h"

namespace game {

namespace {
constexpr float kTopSpeed = -5;
constexpr float kRiseGain = 0.1f;
constexpr float kFallGain = 0.05f;
}  // namespace

void tkyzb2::Update() {
    float v;
    if (goTop > kTopSpeed) {
        goTop -= kRiseGain;
        v = goTop;
    } else {
        fallSpeed += kFallGain;
        v = fallSpeed;
    }
    boss_bullet::MoveDown(transform(), v * engine::Time::deltaTime());
}

}  // namespace game
