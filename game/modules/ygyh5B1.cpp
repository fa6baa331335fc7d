/*
 * Lets a shot ride with its parent, then sends it off on one fixed heading. `Start` clears
 * `Moving` and queues `StartMove`, which detaches, aims once and sets `Moving`; until then
 * `FixedUpdate` does nothing. Contact with the boundary ends the flight.
 */
#include "game/modules/ygyh5B1.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/Aim.h"
#include "game/battle/Texts.h"
#include "game/modules/EnemySearch.h"
#include "game/planes/ShotBody.h"

namespace game {

namespace {
constexpr float kWait = 1;
constexpr float kSpeed = 6;
// Its x of -4 fails the `aim.x >= -2` test in `StartMove`, so with no enemy the shot keeps its
// heading.
constexpr engine::Vector3 kNoEnemyAim{-4, 15, 0};
}  // namespace

void ygyh5B1::Start() {
    Moving = false;
    MakeTriggerShot(*this, "shot");
    Invoke(modules::StartMoveMethod, kWait);
}

void ygyh5B1::StartMove() {
    engine::Transform& t = transform();
    t.SetParent(nullptr, true);
    const engine::Vector3 at = t.position();
    const engine::GameObject* enemy = ChooseEnemy(at, [](engine::Vector3 p) { return p.x > -2; });
    const engine::Vector3 aim = enemy ? enemy->transform().position() : kNoEnemyAim;
    if (aim.x >= -2) t.Rotate(HeadingTo(at, aim));
    Moving = true;
}

void ygyh5B1::FixedUpdate() {
    if (Moving) Advance(transform(), kSpeed * engine::Time::fixedDeltaTime());
}

void ygyh5B1::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag(battle::BoundaryTag)) huishou();
}

void ygyh5B1::huishou() { Release(gameObject()); }

}  // namespace game
