/*
 * Supplies the boss bullets' shared movement, screen and contact tests, and the timer behind the
 * speed ramp. SetSpeedRamp stores the values and yanchi repeats ADD, which changes speed alone and
 * moves nothing.
 */
#include "game/bosses/BossBullet.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/battle/Texts.h"
#include "game/bosses/Texts.h"

namespace game {

namespace boss_bullet {

void MoveDown(engine::Transform& t, float distance) {
    engine::Vector2 down = -t.up();
    t.SetPosition(t.position() + engine::Vector3(down * distance));
}

bool OffScreen(engine::Vector3 p) { return p.x < -5 || p.x > 5 || p.y < -6 || p.y > 6; }

bool EndsOn(const engine::GameObject& o) {
    return o.CompareTag(battle::PlayerTag) || o.CompareTag(battle::ShieldTag) || o.CompareTag(battle::BoundaryTag);
}

void MakeBoxTrigger(engine::Component& c) {
    if (auto* b = c.GetComponent<engine::BoxCollider2D>()) b->isTrigger = true;
}

void MakeCircleTrigger(engine::Component& c) {
    if (auto* b = c.GetComponent<engine::CircleCollider2D>()) b->isTrigger = true;
}

}  // namespace boss_bullet

void BossRampBullet::SetSpeedRamp(float start, float end, float step) {
    speed = start;
    endspeed = end;
    bc = step;
    // Started last, since the first tick has no delay and reads the values set above.
    yanchi();
}

void BossRampBullet::yanchi() { InvokeRepeating(bosses::BulletRampMethod, 0, tick_); }

void BossRampBullet::ADD() {
    // From 1 to 2 in steps of 0.4 the speed goes 1.4, 1.8, 2.2, and the fourth tick cancels the
    // timer.
    if (speed < endspeed) speed += bc;
    else CancelInvoke(bosses::BulletRampMethod);
}

}  // namespace game
