/*
 * Moves a shot in two phases: it creeps along with its parent, about 0.72 units in 0.6 s, until
 * the detach call queued by Start frees it to fly at speed 12.
 */
#include "game/planes/huandieB1.h"

#include "engine/core/ErrorCounts.h"
#include "engine/core/Require.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"

namespace game {

void huandieB1::Start() {
    Detached = false;
    engine::Require<engine::Rigidbody2D>(gameObject(), "shot").gravityScale = 0;
    // Clears a detach call still pending, so that a repeated Start leaves just one, timed from
    // now.
    CancelInvoke(planes::HuandieDetachMethod);
    Invoke(planes::HuandieDetachMethod, kAttachedSeconds);
}

void huandieB1::FixedUpdate() {
    const float speed = Detached ? kDetachedSpeed : kAttachedSpeed;
    transform().Translate({0, speed * engine::Time::fixedDeltaTime(), 0}, engine::Space::Self);
}

void huandieB1::ycstart() {
    // Passing true keeps the world position, so the shot does not jump when it loses its parent.
    transform().SetParent(nullptr, true);
    Detached = true;
}

void huandieB1::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag(battle::BoundaryTag)) die();
}

void huandieB1::die() {
    try {
        gameObject().SetActive(false);
    } catch (...) {
        // A release that fails leaves the shot to its pool's next hand-out.
        engine::Swallowed();
    }
}

}  // namespace game
