/*
 * Drives a projectile from its muzzle effect to its impact: Start caches the body and limits the
 * lifetime, FixedUpdate renews the velocity, and the first enemy contact stops and destroys it.
 */
#include "game/battle/Bullet.h"

#include "engine/data/Assets.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/EffectDuration.h"
#include "game/battle/Texts.h"

namespace game {

namespace {

constexpr float kLifetime = 5;
constexpr float kTrailLinger = 1;

void SpawnEffect(const engine::Template& t, engine::Vector3 at, float rotation) {
    engine::GameObject& fx = engine::Instantiate(t, at, rotation);
    engine::Destroy(fx, EffectDuration(fx));
}

}  // namespace

void Bullet::Start() {
    body = &gameObject().Require<engine::Rigidbody2D>();
    // The muzzle effect points where the projectile flies.
    if (flash) SpawnEffect(flash, transform().position(), transform().rotation());
    engine::Destroy(gameObject(), kLifetime);
}

void Bullet::FixedUpdate() {
    if (speed != 0) body->velocity = transform().up() * speed;
}

void Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(battle::EnemyTag)) return;
    // The body is set in Start, so it can still be null here.
    if (body) {
        body->constraints = engine::RigidbodyConstraints2D::FreezeAll;
        body->velocity = {};
    }
    // With speed 0, a later FixedUpdate no longer writes a velocity.
    speed = 0;
    if (hit) SpawnEffect(hit, transform().position(), 0);
    for (auto& trail : Detached) {
        if (!trail) continue;
        // Trails leave the bullet before it is destroyed, or they would vanish with it; each then
        // lingers for one second.
        trail->transform().SetParent(nullptr, true);
        engine::Destroy(*trail, kTrailLinger);
    }
    engine::Destroy(gameObject());
}

}  // namespace game
