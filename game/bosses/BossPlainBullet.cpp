/*
 * Sets up a box trigger at start and deactivates the bullet, without destroying it, when EndsOn
 * accepts a contact.
 */
#include "game/bosses/BossPlainBullet.h"

#include "engine/physics/Collider2D.h"
#include "game/bosses/BossBullet.h"

namespace game {

void BossPlainBullet::Start() { boss_bullet::MakeBoxTrigger(*this); }

void BossPlainBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (boss_bullet::EndsOn(other.gameObject())) die();
}

}  // namespace game
