#include "game/planes/ShotBody.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

namespace {
[[noreturn]] void Missing(const engine::Component& shot, std::string_view what, std::string_view part) {
    throw engine::MissingObject(std::string(what) + " '" + shot.gameObject().name + "' has no " + std::string(part));
}
}  // namespace

void RequireTriggerBox(engine::Component& shot, std::string_view what) {
    auto* box = shot.gameObject().GetComponent<engine::BoxCollider2D>();
    if (!box) Missing(shot, what, "box collider");
    box->isTrigger = true;
}

void RequireTriggerCircle(engine::Component& shot, std::string_view what) {
    auto* circle = shot.gameObject().GetComponent<engine::CircleCollider2D>();
    if (!circle) Missing(shot, what, "circle collider");
    circle->isTrigger = true;
}

void RequireWeightlessBody(engine::Component& shot, std::string_view what) {
    auto* body = shot.gameObject().GetComponent<engine::Rigidbody2D>();
    if (!body) Missing(shot, what, "rigid body");
    body->gravityScale = 0;
}

}  // namespace game
