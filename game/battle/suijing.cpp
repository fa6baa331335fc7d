/*
 * Carries a crystal from launch to payout. Launch readies the body, the fixed step counts ticks
 * and raises gravity, and each frame may pull the crystal to the player; touching or nearly
 * reaching the player leads through Collect to die, which pays. The fixed step uses the body
 * unchecked, so Burst or gogogo has to come before it.
 */
#include "game/battle/suijing.h"

#include <cmath>

#include "engine/core/ErrorCounts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/battle/Texts.h"

namespace game {

using engine::Vector3;

namespace {
// With the default holdTicks of 2, gravity growth and the pull begin on tick 19.
constexpr int kHoldExtra = 16;
constexpr float kLostBelow = -5.5f;
}  // namespace

void suijing::Launch(float gravityScale) {
    ticks = 0;
    body = &gameObject().Require<engine::Rigidbody2D>();
    if (auto* c = GetComponent<engine::Collider2D>()) c->isTrigger = true;
    body->gravityScale = gravityScale;
}

void suijing::Burst(float force) {
    Launch(0);
    engine::Vector2 direction = engine::Random::onUnitCircle();
    float strength = engine::Random::Range(0.0f, force);
    body->AddForce(direction * strength, engine::ForceMode2D::Impulse);
}

void suijing::gogogo() { Launch(-0.1f); }

void suijing::Start() {
    ticks = 0;
    if (engine::GameObject* p = engine::World::Current().FindWithTag(battle::PlayerTag)) target = &p->transform();
}

void suijing::FixedUpdate() {
    ticks += 1;
    // The check comes before the addition, so a start at -0.1 ends at 2.15, while a start at 0
    // ends at exactly 2.
    if (body->gravityScale < 2 && ticks > holdTicks + kHoldExtra) body->gravityScale += 0.25f;
    // A crystal lost below the screen is switched off without paying.
    if (transform().position().y < kLostBelow) {
        holdTicks = 0;
        gameObject().SetActive(false);
    }
}

void suijing::Update() {
    // A missing player only means no pull this frame.
    try {
        Pull();
    } catch (const std::exception&) {
        engine::Swallowed();
    }
}

void suijing::Pull() {
    Vector3 at = transform().position();
    Vector3 to = target->position();
    float dy = at.y - to.y;
    if (!(std::fabs(std::fabs(at.x) - std::fabs(to.x)) < 2.3f && ticks > holdTicks + kHoldExtra && -2 < dy &&
          dy < 3.5f))
        return;
    // Grows per frame, not per second: from 4 it takes 14 frames to settle at about 15.2.
    if (pullSpeed < 15) pullSpeed += 0.8f;
    Vector3 v = to - at;
    if (v.magnitude() > 0.1f) {
        float dt = engine::Time::deltaTime();
        transform().Translate({0, pullSpeed / 3 * dt, 0});
        transform().SetPosition(transform().position() + v.normalized() * pullSpeed * dt);
    } else {
        Collect();
    }
}

void suijing::Collect() {
    if (collected_) return;
    collected_ = true;
    GameManager::GetInstance().OnGemCollected();
    // The payout follows a moment later; until then collected_ turns away further contacts.
    Invoke("die", 0.01f);
}

void suijing::die() {
    if (paid_) return;
    paid_ = true;
    holdTicks = 0;
    const std::string& name = gameObject().name;
    // A name that matches none of the three keys pays whatever Point_number already holds, 0 by
    // default.
    if (name == battle::SmallGemKey) Point_number = 18;
    else if (name == battle::MediumGemKey) Point_number = 30;
    else if (name == battle::LargeGemKey) Point_number = 60;
    GameManager::GetInstance().AddPoints(Point_number);
    gameObject().SetActive(false);
}

void suijing::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag(battle::PlayerTag)) Collect();
    else if (other.gameObject().CompareTag(battle::BoundaryTag)) die();
}

}  // namespace game
