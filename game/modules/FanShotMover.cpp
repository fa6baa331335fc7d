/*
 * Start copies the kind's drift into working fields and zeroes the step count, by which
 * FixedUpdate changes from drift to climb.
 */
#include "game/modules/FanShotMover.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"

namespace game {

void FanShotMover::Start() {
    steps_ = 0;
    ver_ = drift_.ver;
    ho_ = drift_.ho;
    fast_ = drift_.fast;
    jiange_ = drift_.jiange;
}

void FanShotMover::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    ++steps_;
    // The count is raised before this test, so a jiange of 9 drifts on steps 1 to 8 and climbs
    // from step 9.
    if (jiange_ > float(steps_)) transform().Translate({dt * ho_, dt * ver_, 0}, engine::Space::Self);
    else transform().Translate({0, dt * fast_, 0}, engine::Space::Self);
}

void FanShotMover::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::EnemyTag) || o.CompareTag(battle::BoundaryTag)) die();
}

void FanShotMover::die() { gameObject().SetActive(false); }

}  // namespace game
