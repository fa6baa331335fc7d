/*
 * Steers the missile by switching between a search and a pursuit. FindTar repeats by name until it
 * accepts an enemy, then stores its bearing and cancels itself; FixedUpdate turns toward that
 * stored bearing and, once aligned, moves at the enemy's current position. A lost enemy restarts
 * the search a single time.
 */
#include "game/modules/sdmy5B1.h"

#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/Aim.h"
#include "game/battle/Texts.h"
#include "game/modules/EnemySearch.h"
#include "game/planes/ShotBody.h"

namespace game {

namespace {
constexpr float kSearchEvery = 0.02f;
constexpr float kLeastSpeed = 2;
constexpr float kTopSpeed = 14;
constexpr float kSpeedGain = 0.045f;
constexpr float kSecondSearchSpeed = 6;
constexpr float kLostTurn = 1;
}  // namespace

void sdmy5B1::Start() {
    MakeTriggerCircleShot(*this, "missile");
    Search();
}

void sdmy5B1::Search() { InvokeRepeating(modules::FindTarMethod, 0, kSearchEvery); }

void sdmy5B1::FindTar() {
    const engine::Vector3 at = transform().position();
    engine::GameObject* candidate = ChooseEnemy(at, InSeekingRegion);
    if (!candidate) return;
    const engine::Vector3 p = candidate->transform().position();
    if (candidate->activeInHierarchy() && p.y < 5 && p.x > -2) {
        Target = candidate;
        HasTarget = true;
        Bearing = HeadingTo(at, p);  // in (-90, 270]
        CancelInvoke();
        return;
    }
    Advance(transform(), Speed * engine::Time::deltaTime());
}

// The turn opposes the error in coarse steps: 100 gives -8, leaving 92. The smallest turn starts
// above 1 and ends above -1, so it can't jump over the aligned band.
float sdmy5B1::TurnFor(float a) {
    if (a > 0) {
        if (a > 120) return -10;
        if (a > 90) return -8;
        if (a > 50) return -6;
        if (a > 20) return -4;
        if (a > 1) return -2;
        return 0;
    }
    if (a < -120) return 10;
    if (a < -90) return 8;
    if (a < -50) return 6;
    if (a < -20) return 4;
    if (a < -1) return 2;
    return 0;
}

void sdmy5B1::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    if (Speed < kLeastSpeed) Speed = kLeastSpeed;
    // The limit is tested before the gain, so speed can end slightly above 14: from 3.6 it stops
    // at about 14.04 after 232 steps.
    if (Speed < kTopSpeed) Speed += kSpeedGain;
    engine::Transform& t = transform();
    if (!HasTarget) {
        Advance(t, Speed * dt);
        return;
    }
    // A target destroyed with its scene reads as lost, like one that went inactive.
    if (Target && Target->activeInHierarchy() && Target->transform().position().x > -2) {
        // A heading of 350 reads as -10; against a bearing of 30 the error is -40, which asks for
        // a turn of 4.
        float z = t.eulerZ();
        if (z > 180) z -= 360;
        // Not wrapped again: a bearing above 181 (a target level with it on its right, or below
        // and right) is never met, and the missile circles until it loses the target.
        const float a = z - Bearing;
        TurnedClockwise = a > 0;
        if (const float turn = TurnFor(a); turn != 0) {
            t.Rotate(turn);
            Advance(t, Speed * dt);
        } else {
            // Position changes but rotation doesn't, so the error stays within 1 degree and this
            // branch keeps following the enemy.
            const engine::Vector3 from = t.position(), to = Target->transform().position();
            t.SetPosition(engine::Mathf::MoveTowards({from.x, from.y, 0}, {to.x, to.y, 0}, Speed * dt));
        }
        return;
    }
    t.Rotate(TurnedClockwise ? -kLostTurn : kLostTurn);
    // After a second loss HasTarget stays true and no search starts, so the missile curves 1
    // degree a step while the target stays lost.
    if (MaySearchAgain) {
        MaySearchAgain = false;
        HasTarget = false;
        Search();
        Speed = kSecondSearchSpeed;
    }
    Advance(t, Speed * dt);
}

void sdmy5B1::OnTriggerEnter2D(engine::Collider2D& other) { OnContact(other); }
void sdmy5B1::OnTriggerStay2D(engine::Collider2D& other) { OnContact(other); }

void sdmy5B1::OnContact(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(battle::IgnoreTag)) return;
    if (o.CompareTag(battle::EnemyTag) || o.CompareTag(battle::BoundaryTag)) huishou();
}

void sdmy5B1::huishou() { Release(gameObject()); }

}  // namespace game
