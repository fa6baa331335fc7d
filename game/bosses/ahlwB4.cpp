// Its place in the boss's chain: the timelines at the head of damowang.cpp and ahlwControl.cpp.
#include "game/bosses/ahlwB4.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"
#include "game/bosses/BossBullet.h"
#include "game/bosses/ahlwControl.h"

namespace game {

void ahlwB4::FixedUpdate() { boss_bullet::MoveDown(transform(), FallSpeed * engine::Time::deltaTime()); }

void ahlwB4::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::PlayerTag)) {
        if (ahlwControl* boss = ahlwControl::Named()) boss->AddJudgementHit();
        die();
    } else if (o.CompareTag(battle::BoundaryTag) || o.CompareTag(battle::ShieldTag)) {
        die();
    }
}

}  // namespace game
