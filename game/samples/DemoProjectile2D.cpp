/*
 * Start schedules the projectile's end and FixedUpdate renews its velocity from speed.
 * OnCollisionEnter2D sets speed to 0 at the boundary, which stops that renewal, and the stopped
 * projectile stays until the lifetime set in Start runs out.
 */
#include "game/samples/DemoProjectile2D.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/physics/Collision2D.h"
#include "game/battle/EffectDuration.h"
#include "game/battle/Texts.h"
#include "game/samples/Texts.h"

namespace game {

namespace {

constexpr float kLifetime = 5;
constexpr float kDetachedLinger = 1;

// The z angle that turns the up axis onto a direction.
float AngleOfUp(engine::Vector2 direction) {
    // atan2 measures from the x axis while up lies at 90 degrees, hence the subtraction: (0, 1)
    // gives 0 and (1, 0) gives -90.
    return std::atan2(direction.y, direction.x) * engine::Mathf::Rad2Deg - 90.0f;
}

}  // namespace

void DemoProjectile2D::Start() {
    body = GetComponent<engine::Rigidbody2D>();
    if (flash) {
        engine::GameObject& fx = engine::Instantiate(flash, transform().position(), 0);
        fx.transform().SetRotation(transform().rotation());
        engine::Destroy(fx, EffectDuration(fx));
    }
    engine::Destroy(gameObject(), kLifetime);
}

void DemoProjectile2D::FixedUpdate() {
    if (speed != 0) body->velocity = transform().up() * speed;
}

void DemoProjectile2D::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::GameObject& other = *collision.gameObject;
    engine::Debug::Log(std::string(samples::DemoLogStart) + other.name + std::string(samples::DemoLogMid) +
                       other.tag.str());
    if (!other.CompareTag(battle::BoundaryTag)) return;

    // Freezing holds the body in place, since FixedUpdate no longer writes a velocity once speed
    // is 0.
    body->constraints = engine::RigidbodyConstraints2D::FreezeAll;
    speed = 0;
    engine::Vector2 normal = collision.normal;
    float rotation = AngleOfUp(normal);
    engine::Vector2 at = collision.point + normal * hitOffset;
    engine::Vector3 position{at.x, at.y, transform().position().z};
    if (hit) {
        engine::GameObject& fx = engine::Instantiate(hit, position, rotation);
        engine::Transform& t = fx.transform();
        // The first matching case wins. With hitOffset 1 the look vector shrinks to zero, and the
        // effect keeps the angle along the normal that it was created with.
        if (UseFirePointRotation)
            t.SetRotation(-transform().rotation());  // a half turn about the vertical axis mirrors the z angle
        else if (rotationOffset != engine::Vector3{}) t.SetRotation(rotationOffset.z);  // only the z angle exists here
        else if (engine::Vector2 look = collision.point + normal - at; look.sqrMagnitude() > 0)
            t.SetRotation(AngleOfUp(look));  // looks at the point one unit out along the normal
        engine::Destroy(fx, EffectDuration(fx));
    }
    for (auto& detached : Detached) {
        if (!detached) continue;
        // Once unparented, these objects no longer end with the projectile, so each gets its own
        // time to live.
        detached->transform().SetParent(nullptr, true);
        engine::Destroy(*detached, kDetachedLinger);
    }
}

}  // namespace game
