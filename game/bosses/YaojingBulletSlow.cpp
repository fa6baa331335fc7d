/*
 * Moves the bullet down its own heading in FixedUpdate, scaled by deltaTime.
 */
#include "game/bosses/YaojingBulletSlow.h"

#include "engine/time/Time.h"
#include "game/bosses/BossBullet.h"

namespace game {

void YaojingBulletSlow::FixedUpdate() { boss_bullet::MoveDown(transform(), speed * engine::Time::deltaTime()); }

}  // namespace game
