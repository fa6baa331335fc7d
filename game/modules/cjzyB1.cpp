/*
 * Moves a shot by frame time and lets the tag of whatever it touches choose between a log line, a
 * turn and its release.
 */
#include "game/modules/cjzyB1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"
#include "game/modules/EnemySearch.h"
#include "game/planes/ShotBody.h"

namespace game {

namespace {
constexpr float kSpeed = 8;
constexpr float kWallTurn = 95;
}  // namespace

void cjzyB1::Start() { MakeTriggerShot(*this, "shot"); }

void cjzyB1::Update() { Advance(transform(), kSpeed * engine::Time::deltaTime()); }

void cjzyB1::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    // The first matching tag wins, so an anchor contact is logged and the shot flies on.
    if (o.CompareTag(battle::AnchorTag)) engine::Debug::Log(modules::CjzyAnchorLog);
    else if (o.CompareTag(battle::RightWallTag)) transform().Rotate(kWallTurn);
    else if (o.CompareTag(battle::LeftWallTag)) transform().Rotate(-kWallTurn);
    else if (o.CompareTag(battle::BoundaryTag) || o.CompareTag(battle::EnemyTag)) huishou();
}

void cjzyB1::huishou() { Release(gameObject()); }

}  // namespace game
