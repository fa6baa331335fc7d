// fuying's whole attack chain, start to end: the timeline at the head of fuying.cpp.
#include "game/bosses/mqB1.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"
#include "game/bosses/Texts.h"

namespace game {

namespace {
constexpr float kLostBelow = -6;
constexpr float kRampDelay = 0.3f;
constexpr float kRampRestart = 1.5f;
constexpr float kRampPeriod = 0.1f;
}  // namespace

void mqB1::Start() {
    if (auto* b = GetComponent<engine::BoxCollider2D>()) b->isTrigger = true;
}

void mqB1::Update() {
    engine::Transform& t = transform();
    // Down turns with the bullet's own rotation, so the firing angle decides the heading.
    engine::Vector2 down = -t.up();
    t.SetPosition(t.position() + engine::Vector3(down * (speed * engine::Time::deltaTime())));
    if (t.position().y < kLostBelow) huishou();
}

void mqB1::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::PlayerTag) || o.CompareTag(battle::ShieldTag) || o.CompareTag(battle::BoundaryTag))
        huishou();
}

// The bullet keeps the start speed for 0.3 s; end and step matter only once yanchi has begun
// repeating ADD.
void mqB1::SetSpeedRamp(float start, float end, float step) {
    speed = start;
    endspeed = end;
    bc = step;
    Invoke(bosses::YanchiMethod, kRampDelay);
}

void mqB1::yanchi() {
    // Replaces the start speed outright, so the climb begins at 1.5 whatever start was.
    speed = kRampRestart;
    InvokeRepeating(bosses::BulletRampMethod, 0, kRampPeriod);
}

void mqB1::ADD() {
    // The test precedes the addition, so the last step can pass endspeed: by 0.7 towards 4.5, a
    // speed of 4.3 still qualifies and becomes 5.0, and the next call cancels the repetition.
    if (speed < endspeed) speed += bc;
    else CancelInvoke(bosses::BulletRampMethod);
}

void mqB1::huishou() { gameObject().SetActive(false); }

}  // namespace game
