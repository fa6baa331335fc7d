/*
 * Moves a bullet by its speed times the delta each physics step.
 */
#include "game/bosses/tkyzb5.h"

#include "engine/time/Time.h"
#include "game/bosses/BossBullet.h"

namespace game {

void tkyzb5::FixedUpdate() { boss_bullet::MoveDown(transform(), speed * engine::Time::deltaTime()); }

}  // namespace game
