/*
 * Ties a collider to the physics world over its lifetime and answers where its shape is. Enabling
 * registers it, field changes are reported, and disabling or destroying withdraws it. The world
 * pointer is set on first enable, so the other callbacks do nothing before that.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void Collider2D::OnEnable() {
    // The engine's physics lives as long as the engine: looked up once.
    if (!world_) world_ = &Physics2D::Get().world();
    world_->AddCollider(*this);
}

void Collider2D::FieldChanged() {
    if (world_) world_->ColliderChanged(*this);
}

void Collider2D::OnDisable() {
    if (!world_) return;
    // A collider that is still alive may be enabled again, so it is only disabled; one being
    // destroyed is released.
    if (IsAlive()) world_->DisableCollider(*this);
    else world_->ReleaseCollider(*this);
}

void Collider2D::OnDestroy() {
    if (!world_) return;
    world_->ReleaseCollider(*this);
    world_->ForgetCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Starts at the collider's own object and climbs, so the closest body wins; a disabled body is
    // passed over and the search goes on.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (c->IsAlive() && c->IsEnabled())
                if (auto* b = c->As<Rigidbody2D>()) return b;
    return nullptr;
}

Shape2D Collider2D::worldShape() const {
    Vector2 p, s;
    float rot = 0;
    ReadPlacement(transform(), p, rot, s);
    // The transform keeps degrees, the cosine and sine need radians.
    float r = rot * Mathf::Deg2Rad;
    return Shape2D::Place(kind_, offset, dimensions(), p, std::cos(r), std::sin(r), s);
}

[[gnu::noinline]] void Collider2D::ReadWorldPlacement(const Transform& t, Vector2& position, float& rotation,
                                                      Vector2& scale) {
    position = t.position().xy();
    rotation = t.rotation();
    scale = t.lossyScale().xy();
}

Bounds2D Collider2D::bounds() const { return worldShape().bounds(); }

void Collider2D::Relist() {
    const auto& cs = gameObject().components();
    listeners_.clear();
    handled_ = 0;
    for (const auto& c : cs)
        if (c->IsAlive())
            if (auto* b = c->As<Behaviour>()) {
                // Disabled behaviours are listed too, as are those that override no callback; only
                // `handled_` tells which callbacks are wanted.
                listeners_.push_back(b);
                for (std::uint8_t bit : {kTriggerEnter, kTriggerStay, kTriggerExit, kCollisionEnter})
                    if (b->Handles(bit)) handled_ |= bit;
            }
    listenedVersion_ = gameObject().componentsVersion();
}

}  // namespace engine
