// Its place in the boss's chain: the timelines at the head of damowang.cpp and ahlwControl.cpp.
#include "game/bosses/ahlwB3.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"
#include "game/bosses/BossBullet.h"
#include "game/bosses/Texts.h"
#include "game/bosses/ahlwControl.h"
#include "game/enemies/PatternEnemy.h"

namespace game {

namespace {
// Player above this height: a quick, heavy lock; else a slow, light one.
constexpr float kHighPlayer = 1;
struct Timing {
    float lock, fall, aim, drop;
};
constexpr Timing kHigh{4, 12, 0, 0.2f};
constexpr Timing kLow{0.7f, 6, 2.5f, 3};
}  // namespace

void ahlwB3::Start() {
    Falling = false;
    engine::GameObject* player = engine::GameObject::FindWithTag(battle::PlayerTag);
    if (!player) return;
    const Timing& t = player->transform().position().y > kHighPlayer ? kHigh : kLow;
    LockSeconds = t.lock;
    FallSpeed = t.fall;
    // Aim before the fall, so the bullet never moves along its spawn heading.
    Invoke(bosses::AimMethod, t.aim);
    Invoke(bosses::FallMethod, t.drop);
}

void ahlwB3::SD() {
    engine::GameObject* anchor = engine::GameObject::FindWithTag(battle::AnchorTag);
    if (!anchor) return;
    AimAngle = PatternEnemy::AngleTo(transform().position(), anchor->transform().position());
    transform().Rotate(AimAngle - 90);
}

void ahlwB3::FixedUpdate() {
    if (Falling) boss_bullet::MoveDown(transform(), FallSpeed * engine::Time::deltaTime());
}

void ahlwB3::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::PlayerTag)) {
        // No boss by that name: the lock falls on nobody, the bullet still goes.
        if (ahlwControl* boss = ahlwControl::Named()) boss->AddFireLock(LockSeconds);
        die();
    } else if (o.CompareTag(battle::BoundaryTag) || o.CompareTag(battle::ShieldTag)) {
        die();
    }
}

}  // namespace game
