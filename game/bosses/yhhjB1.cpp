#include "game/bosses/yhhjB1.h"

#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"

namespace game {

namespace {
constexpr float kLostBelow = -6;
}

void yhhjB1::Start() { boss_bullet::MakeBoxTrigger(*this); }

void yhhjB1::Update() {
    // Deactivated below the screen, it still makes this frame's move.
    if (transform().position().y < kLostBelow) huishou();
    boss_bullet::MoveDown(transform(), speed * engine::Time::deltaTime());
}

void yhhjB1::OnTriggerEnter2D(engine::Collider2D& other) {
    if (boss_bullet::EndsOn(other.gameObject())) huishou();
}

}  // namespace game
