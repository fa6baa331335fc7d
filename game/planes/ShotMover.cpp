/*
 * Runs a straight shot from its profile: Start prepares the physics, FixedUpdate moves it, and
 * contacts are sorted by tag, with other tags ignored.
 */
#include "game/planes/ShotMover.h"

#include "engine/core/ErrorCounts.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"
#include "game/planes/ShotBody.h"

namespace game {

void ShotMover::Start() {
    RequireWeightlessBody(*this, "shot");
    if (profile_.triggerAtStart) RequireTriggerBox(*this, "shot");
}

void ShotMover::FixedUpdate() {
    transform().Translate({0, profile_.speed * engine::Time::fixedDeltaTime(), 0}, engine::Space::Self);
}

void ShotMover::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::EnemyTag)) OnEnemy();
    else if (o.CompareTag(battle::BoundaryTag)) die();
}

// Virtual so that a subclass can replace the reaction: SparkShot overrides it to spawn a spark and
// never calls die here, leaving its release to the boundary.
void ShotMover::OnEnemy() {
    if (!profile_.piercing) die();
}

void ShotMover::die() {
    try {
        gameObject().SetActive(false);
    } catch (...) {
        // A release that fails leaves the shot to its pool's next hand-out.
        engine::Swallowed();
    }
}

}  // namespace game
