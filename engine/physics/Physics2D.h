#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
// The components and values the queries and callbacks deal in, for the code that uses them.
#include "engine/physics/Bounds2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Shape2D.h"
#include "engine/time/Service.h"

namespace engine {

class Engine;
class PhysicsWorld;
class Registry;

// The 2D physics of one engine: trigger contacts without response, rigid bodies and queries.
//
// - Any two colliders meet, with or without rigid bodies, unless both belong to static bodies, or
//   they are on the same object or share a body, or their layers never touch (assets/physics.json).
// - After every fixed step: OnTriggerEnter2D in the step a pair starts to overlap (or a side is
//   activated, enabled or moved into it), OnTriggerStay2D in every later step while it does,
//   OnTriggerExit2D in the step it stops or a side is deactivated or disabled. A pair is a trigger
//   pair if either side is a trigger; two solid colliders get OnCollisionEnter2D instead.
// - A destroyed collider's exits come in the next step of the same frame, or as it is torn down at
//   the end of the frame if no step comes first.
// - Every callback goes to each live behaviour of both objects, in component order, the side with
//   the lower colliderId first; every call is guarded. The step's events are listed before any
//   runs, so a side that deactivates itself does not cancel the other side's call.
// - Order: exits, then stays, both in the order the contacts began, then the step's enters by the
//   lower and then the higher colliderId of the pair.
// - Queries see every enabled collider on an active object, triggers included, as its transform
//   stands now. A ray starting inside a collider hits it at distance 0.
// - Broad phase: colliders are grouped by layer; for each pair of groups that may touch, the smaller
//   is put on a grid (kept while it does not move) and each member of the larger looks in the cell
//   under its centre; a group that touches itself is swept along y. Nothing is allocated in a step
//   once the lists have grown to size.
//
// The packed records behind all this live in PhysicsWorld (engine/physics only).
class Physics2D : public Service {
public:
    static constexpr int AllLayers = -1;
    static constexpr Vector2 gravity{0.0f, -9.81f};
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    // Reads assets/physics.json when present; throws DataError for a bad one.
    explicit Physics2D(Engine& engine);
    ~Physics2D() override;

    // The current engine's physics, added on first use.
    static Physics2D& Get();

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kEndless,
                                int layerMask = AllLayers);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kEndless,
                                                int layerMask = AllLayers);
    // The collider containing the point (the lowest colliderId of several), or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = AllLayers);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    void OnPhysicsStep(float dt) override;

    std::size_t contactCount() const;  // pairs touching after the last step

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    PhysicsWorld& world() { return *world_; }

    std::unique_ptr<PhysicsWorld> world_;
};

// Makes Rigidbody2D, BoxCollider2D and CircleCollider2D loadable from data.
void RegisterPhysicsTypes(Registry& registry);

}  // namespace engine
