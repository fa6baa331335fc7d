/*
 * Aims the bullet each time it is enabled, then moves it along that heading until it switches
 * itself off.
 */
#include "game/bosses/ahlwPairBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"
#include "game/bosses/BossBullet.h"
#include "game/enemies/PatternEnemy.h"

namespace game {

void ahlwPairBullet::Start() { boss_bullet::MakeBoxTrigger(*this); }

void ahlwPairBullet::OnEnable() {
    // Done here and not in Start, which runs only once, so a reused bullet aims afresh.
    float offset = engine::Random::Range(-Spread, Spread);
    float aim = 90;  // straight down without an anchor
    if (engine::GameObject* anchor = engine::GameObject::FindWithTag(battle::AnchorTag))
        aim = PatternEnemy::AngleTo(transform().position(), anchor->transform().position());
    // Rotation 0 flies straight down, which AngleTo calls 90: aim 90 with offset 10 gives rotation
    // 10.
    transform().SetRotation(aim - 90 + offset);
}

void ahlwPairBullet::Update() {
    if (boss_bullet::OffScreen(transform().position())) die();
    boss_bullet::MoveDown(transform(), speed * engine::Time::deltaTime());
}

void ahlwPairBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (boss_bullet::EndsOn(other.gameObject())) die();
}

}  // namespace game
