/*
 * Flies one bullet down the screen until it leaves the view or touches a player, shield or
 * boundary. Start makes the trigger box without which OnTriggerEnter2D would have no contacts to
 * act on.
 */
#include "game/bosses/bossMainBB.h"

#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"
#include "game/bosses/Texts.h"

namespace game {

namespace {
constexpr float kLingerSeconds = 0.5f;
}

void bossMainBB::Start() { boss_bullet::MakeBoxTrigger(*this); }

void bossMainBB::Update() {
    if (boss_bullet::OffScreen(transform().position())) die();
    boss_bullet::MoveDown(transform(), speed * engine::Time::deltaTime());
}

void bossMainBB::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::PlayerTag) || o.CompareTag(battle::ShieldTag)) {
        die();
    } else if (o.CompareTag(battle::BoundaryTag)) {
        // The lingering bullet keeps moving during the delay.
        if (gameObject().name == bosses::LingerBulletName) Invoke(bosses::BulletDieMethod, kLingerSeconds);
        else die();
    }
}

}  // namespace game
