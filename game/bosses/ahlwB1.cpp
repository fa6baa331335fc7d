// Its place in the boss's chain: the timelines at the head of damowang.cpp and ahlwControl.cpp.
#include "game/bosses/ahlwB1.h"

#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/bosses/Texts.h"

namespace game {

namespace {
constexpr float kTurnSpeed = 1;
constexpr float kHoldSeconds = 3;
}  // namespace

void ahlwB1::Start() { boss_bullet::MakeBoxTrigger(*this); }

void ahlwB1::Update() {
    if (boss_bullet::OffScreen(transform().position())) die();
    boss_bullet::MoveDown(transform(), speed * engine::Time::deltaTime());
}

void ahlwB1::OnTriggerEnter2D(engine::Collider2D& other) {
    if (boss_bullet::EndsOn(other.gameObject())) die();
}

void ahlwB1::ScheduleTurn(float delay, float angle) {
    TurnAngle = angle;
    Invoke(bosses::TurnMethod, delay);
}

void ahlwB1::ycAng() {
    CancelInvoke();
    speed = kTurnSpeed;
    transform().Rotate(TurnAngle);
}

// Nothing calls the hold; it would stop the bullet and set it off again with ADD2.
void ahlwB1::yanchi2() {
    speed = 0;
    Invoke(bosses::HoldEndMethod, kHoldSeconds);
}

}  // namespace game
