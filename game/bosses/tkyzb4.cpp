/*
 * Moves a bullet by a signed speed: negative lifts it until goTop reaches kRiseEnd, then a
 * positive one is redrawn each frame.
 */
#include "game/bosses/tkyzb4.h"

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "game/bosses/BossBullet.h"

namespace game {

namespace {
constexpr float kRiseEnd = -2;
constexpr float kRiseGain = 0.2f;
}  // namespace

void tkyzb4::Start() {
    BossPlainBullet::Start();
    if (engine::Random::Range(0.0f, 1.0f) > 0.5f) goTop = kRiseEnd;
}

void tkyzb4::Update() {
    float v;
    if (goTop > kRiseEnd) {
        goTop -= kRiseGain;
        v = goTop;
    } else {
        // The second draw is fresh, so 1 comes up 30% of the time, 4 about 45.5%, 2 about 24.5%.
        if (engine::Random::Range(0.0f, 1.0f) > 0.7f) fallSpeed = 1;
        else if (engine::Random::Range(0.0f, 1.0f) > 0.35f) fallSpeed = 4;
        else fallSpeed = 2;
        v = fallSpeed;
    }
    boss_bullet::MoveDown(transform(), v * engine::Time::deltaTime());
}

}  // namespace game
