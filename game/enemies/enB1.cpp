/*
 * Moves a bullet along its down axis on each fixed update and gives it back to the pool once it is
 * outside the area or touches a player, shield or boundary collider. SetRamp sets the speed and
 * starts a repeating ADD, which raises it until it reaches endspeed and then cancels itself.
 */
#include "game/enemies/enB1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Require.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/battle/Texts.h"
#include "game/enemies/EnemyPools.h"
#include "game/enemies/Texts.h"

namespace game {

namespace {
constexpr float kRampPeriod = 0.04f;
constexpr float kAreaHalfWidth = 5;
constexpr float kAreaHalfHeight = 6;
}  // namespace

void enB1::Start() {
    if (auto* c = GetComponent<engine::CircleCollider2D>()) c->isTrigger = true;
    if (auto* b = GetComponent<engine::BoxCollider2D>()) b->isTrigger = true;
}

void enB1::FixedUpdate() {
    engine::Transform& t = transform();
    engine::Vector3 p = t.position();
    // Tests the position before this step's move, so a bullet that crosses the edge goes back on
    // the following step.
    if (p.y < -kAreaHalfHeight || p.y > kAreaHalfHeight || p.x < -kAreaHalfWidth || p.x > kAreaHalfWidth) {
        die();
        p = t.position();  // going back to the pool may have moved it
    }
    engine::Vector2 down = -t.up();
    float d = speed * engine::Time::deltaTime();
    t.SetPosition(p + engine::Vector3(down * d));
}

void enB1::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::PlayerTag) || o.CompareTag(battle::ShieldTag) || o.CompareTag(battle::BoundaryTag))
        GiveBack();
}

void enB1::SetRamp(float start, float end, float step) {
    speed = start;
    endspeed = end;
    bc = step;
    yanchi();
}

void enB1::yanchi() { InvokeRepeating(enemies::RampStepMethod, 0, kRampPeriod); }

void enB1::ADD() {
    // With start 1, end 2 and step 0.4 the speed runs 1.4, 1.8, 2.2 and then holds, so it may
    // finish above endspeed by less than one step.
    if (speed < endspeed) speed += bc;
    else CancelInvoke(enemies::RampStepMethod);
}

void enB1::GiveBack() {
    engine::GameObject& holder = *GameManager::GetInstance().EnemyAll;
    engine::Require<XGBPool>(holder, "enemy holder").ReturnToPool(gameObject(), gameObject().name);
}

// If giving back throws MissingObject, the bullet is deactivated instead and FixedUpdate carries
// on.
void enB1::die() {
    try {
        GiveBack();
    } catch (const engine::MissingObject&) {
        gameObject().SetActive(false);
    }
}

}  // namespace game
