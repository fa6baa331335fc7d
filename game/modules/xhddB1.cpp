/*
 * Steers a reused missile in two phases split by `HasTarget`. `Relaunch` starts the timed search,
 * and `FixedUpdate` flies straight ahead until `FindTar` stores a target. After that each step
 * turns the body by a limited angle and sets the velocity to match. An enemy or the boundary ends
 * the flight through `huishou`.
 */
#include "game/modules/xhddB1.h"

#include <cmath>

#include "engine/core/Require.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/Aim.h"
#include "game/battle/Texts.h"
#include "game/modules/EnemySearch.h"
#include "game/planes/ShotBody.h"

namespace game {

namespace {
constexpr float kFirstSearch = 0.3f;
constexpr float kSearchEvery = 0.02f;
constexpr float kSearchTurnRate = 140;
constexpr float kLaunchSpeed = 6;

engine::Vector2 UpOf(float degrees) {
    const float r = degrees * engine::Mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r)};
}
}  // namespace

void xhddB1::Start() {
    MakeTriggerShot(*this, "missile");
    Rb = GetComponent<engine::Rigidbody2D>();
}

engine::Rigidbody2D& xhddB1::Body() {
    if (!Rb) Rb = &engine::Require<engine::Rigidbody2D>(gameObject(), "missile");
    return *Rb;
}

void xhddB1::Relaunch() {
    // A reused copy may still be searching; without this it could run two search timers.
    CancelInvoke(modules::FindTarMethod);
    InvokeRepeating(modules::FindTarMethod, kFirstSearch, kSearchEvery);
    HasTarget = false;
}

void xhddB1::FindTar() {
    engine::GameObject* candidate = ChooseEnemy(transform().position(), InSeekingRegion);
    if (!candidate) return;
    const engine::Vector3 p = candidate->transform().position();
    if (!candidate->activeInHierarchy() || !(p.y < 5) || !(p.x > -2)) return;
    Target = candidate;
    HasTarget = true;
    // Ends the repeating search, so the target is chosen once per launch.
    CancelInvoke();
}

void xhddB1::FixedUpdate() {
    engine::Rigidbody2D& rb = Body();
    if (!HasTarget) {
        // Reset on each searching step, so the growth after a lock starts from 140, whatever the
        // last flight reached.
        rotateSpeed = kSearchTurnRate;
        rb.velocity = UpOf(rb.rotation()) * kLaunchSpeed;
        return;
    }
    const float y = transform().position().y;
    rotateSpeed += y > 2 ? 14 : (y > 1 ? 7 : 2);
    // A target gone (or destroyed with its scene) leaves the last heading and velocity.
    if (!Target || !Target->activeInHierarchy() || !(Target->transform().position().x > -2)) return;
    const engine::Vector3 to = Target->transform().position();
    const engine::Vector2 from = rb.position();
    const float current = rb.rotation();
    // Heading 0 points up, hence the 90: a target straight above gives 90 - 90 = 0.
    float desired = std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::Rad2Deg - 90;
    const float e = WrapAngle(desired - current);
    if (std::fabs(e) > maxAngle) desired = current + (e > 0 ? maxAngle : -maxAngle);
    const float left = WrapAngle(desired - current);
    // With a 0.02 s step a rate of 154 allows 3.08 degrees, so a target 100 degrees off is first
    // cut to 40 (the default `maxAngle`), then to 3.08.
    const float most = rotateSpeed * engine::Time::fixedDeltaTime();
    const float turned = current + (std::fabs(left) <= most ? left : (left > 0 ? most : -most));
    rb.SetRotation(turned);
    rb.velocity = UpOf(turned) * speed;
}

void xhddB1::OnTriggerStay2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::IgnoreTag)) return;
    if (o.CompareTag(battle::EnemyTag) || o.CompareTag(battle::BoundaryTag)) huishou();
}

void xhddB1::huishou() { Release(gameObject()); }

}  // namespace game
