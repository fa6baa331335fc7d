/*
 * Connects an engine to its PhysicsWorld: the fixed step goes to the world this service owns,
 * while the static queries reach the current engine's world through Get.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Engine.h"

namespace engine {

Physics2D::Physics2D(Engine& engine) : world_(std::make_unique<PhysicsWorld>(engine)) {}

// Defined here, where PhysicsWorld is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
Physics2D::~Physics2D() = default;

Physics2D& Physics2D::Get() {
    Engine& e = Engine::Current();
    if (auto* p = e.GetService<Physics2D>()) return *p;
    // The first query may land here, so it can also throw the DataError of a bad settings file.
    return e.AddService(std::make_unique<Physics2D>(e));
}

void RegisterPhysicsTypes(Registry& registry) {
    registry.Add<Rigidbody2D>();
    registry.Add<BoxCollider2D>();
    registry.Add<CircleCollider2D>();
}

void Physics2D::OnPhysicsStep(float dt) { world_->Step(dt); }

std::size_t Physics2D::contactCount() const { return world_->contactCount(); }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    // Without a list, CastRay keeps the nearest hit, the lower colliderId winning a tie.
    return Get().world().CastRay(origin, direction, distance, layerMask, nullptr);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    Get().world().CastRay(origin, direction, distance, layerMask, &hits);
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    return Get().world().FindOverlap(Shape2D::Circle(point, 0), layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    // A negative or NaN radius fails the comparison and becomes 0, which tests the centre point
    // alone.
    return Get().world().FindOverlap(Shape2D::Circle(center, radius > 0 ? radius : 0), layerMask);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Must come before Collides, which indexes and shifts by the layers unchecked.
    if (!LayerCollisionMatrix::ValidLayer(layer1) || !LayerCollisionMatrix::ValidLayer(layer2)) return false;
    return !Get().world().matrix().Collides(layer1, layer2);
}

}  // namespace engine
