/*
 * Moves the bullet once per rendered frame and logs each trigger contact before the base class
 * handles it.
 */
#include "game/bosses/YaojingBulletFast.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/bosses/BossBullet.h"
#include "game/bosses/Texts.h"

namespace game {

void YaojingBulletFast::Start() { boss_bullet::MakeCircleTrigger(*this); }

void YaojingBulletFast::Update() { boss_bullet::MoveDown(transform(), speed * engine::Time::deltaTime()); }

void YaojingBulletFast::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::World::Current().log().Write(bosses::YaojingFastHitLog);
    BossPlainBullet::OnTriggerEnter2D(other);
}

}  // namespace game
