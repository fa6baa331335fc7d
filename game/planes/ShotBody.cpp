/*
 * Prepares a shot's physics: a trigger collider reports overlaps without pushing bodies apart, and
 * zero gravity leaves the motion to the shot's own code.
 */
#include "game/planes/ShotBody.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Require.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void RequireTriggerBox(engine::Component& shot, std::string_view what) {
    engine::Require<engine::BoxCollider2D>(shot.gameObject(), what).isTrigger = true;
}

void RequireTriggerCircle(engine::Component& shot, std::string_view what) {
    engine::Require<engine::CircleCollider2D>(shot.gameObject(), what).isTrigger = true;
}

// With gravity on, the body would sink away from the path that FixedUpdate translates it along.
void RequireWeightlessBody(engine::Component& shot, std::string_view what) {
    engine::Require<engine::Rigidbody2D>(shot.gameObject(), what).gravityScale = 0;
}

}  // namespace game
