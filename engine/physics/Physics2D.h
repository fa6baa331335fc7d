#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HashGrid.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Shape2D.h"
#include "engine/time/Engine.h"

namespace engine {

class Registry;
class Transform;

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
//   under its centre. Nothing is allocated in a step once the lists have grown to size.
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

    std::size_t contactCount() const { return contacts_.size(); }  // pairs touching after the last step

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    static constexpr std::uint32_t kNone = 0xffffffffu;

    struct Proxy {
        Collider2D* collider = nullptr;  // null: a free slot
        Transform* transform = nullptr;
        GameObject* object = nullptr;
        Rigidbody2D* body = nullptr;
        std::uint32_t bodySlot = 0, bodyGen = 0;
        std::uintptr_t chain = 0;  // signature of the ancestors the body was looked up through
        std::uint32_t chainVersion = 0;
        Shape2D shape;
        Bounds2D box;
        Vector2 offset{}, dims{}, scale{};
        Vector2 rel{}, ext{};  // the shape's centre from the object's, and the box's half size
        float rot = 0, cs = 1, sn = 0;
        std::uint32_t version = 0;
        std::uint32_t id = 0;
        bool live = false;      // enabled; false once disabled, until the next step ends its contacts
        bool restart = false;   // re-enabled before its old contacts ended
        bool shapeValid = false;
        bool finite = false;
        bool attachDirty = true;
        bool bodyOnSelf = false;
        bool nestedBody = false;  // another body above its own: moves only after that one
        bool trigger = false;
        bool staticBody = false;
        bool layerWarned = false;
    };
    struct Contact {
        Collider2D* ca = nullptr;
        Collider2D* cb = nullptr;
        std::uint32_t a = 0, b = 0;  // proxies, a with the lower id
        std::uint32_t nextA = kNone, nextB = kNone;
        std::uint32_t stamp = 0;     // the last step that found the pair overlapping
        bool trigger = false;
        bool ending = false;
        bool dead = false;  // ended outside a step; dropped without a callback
    };
    struct Fresh {
        std::uint64_t key;
        std::uint32_t a, b;
        bool trigger;
    };
    enum class EventKind : std::uint8_t { Enter, Stay, Exit, CollisionEnter };
    struct Exit {
        Collider2D* a;
        Collider2D* b;
    };
    // A grid kept while the boxes it was built from stay where they are (targets that never move).
    struct CachedGrid {
        HashGrid grid;
        std::vector<Bounds2D> boxes;
        Vector2 reach{};
        bool valid = false;
        HashGrid& For(const std::vector<Bounds2D>& current, Vector2 reachNow);
    };
    // What the narrow phase reads of a placed collider, packed beside its group's boxes.
    struct Member {
        Shape2D shape;
        const GameObject* object;
        const Rigidbody2D* body;
        std::uint32_t slot, id;
        bool trigger, staticBody;
    };
    struct Group {
        std::vector<Member> members;
        std::vector<Bounds2D> boxes;
        Vector2 sumHalf{}, maxHalf{};
        CachedGrid self, cross;
        // Members up to this half size look only in the grid cell under their centre.
        Vector2 Reach() const;
    };

    // Called by the components.
    void AddCollider(Collider2D& c);
    void DisableCollider(Collider2D& c);
    void ReleaseCollider(Collider2D& c);  // it is being destroyed: its exits are sent now
    void AddBody(Rigidbody2D& b);
    void RemoveBody(Rigidbody2D& b);

    void Release(std::uint32_t slot);
    void EndContacts(std::uint32_t slot);
    // x - x is 0 for a finite x and NaN otherwise, and NaN spreads through the sum.
    static bool FiniteBox(const Bounds2D& b) {
        return (b.min.x - b.min.x) + (b.min.y - b.min.y) + (b.max.x - b.max.x) + (b.max.y - b.max.y) == 0;
    }
    // Bit for bit: cheaper than float comparison, and a changed zero's sign only costs a refresh.
    static bool Same(Vector2 a, Vector2 b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    }
    bool UpdateShape(Proxy& p) {
        const Collider2D& c = *p.collider;
        bool same = p.shapeValid & (p.transform->version() == p.version) & Same(c.offset, p.offset) &
                    Same(c.dimensions(), p.dims);
        return same ? p.finite : Reshape(p);
    }
    bool Reshape(Proxy& p);
    // A root whose transform has only been moved since its shape was placed: the shape moves with it.
    bool Slide(Proxy& p) {
        const Collider2D& c = *p.collider;
        if (!(Same(c.offset, p.offset) & Same(c.dimensions(), p.dims))) return Reshape(p);
        const Transform& t = *p.transform;
        Vector2 centre = t.localPosition().xy() + p.rel;
        p.shape.center = centre;
        p.box = {centre - p.ext, centre + p.ext};
        p.finite = FiniteBox(p.box);
        p.version = t.version();
        return p.finite;
    }
    void UpdateAttachment(Proxy& p) {
        // Most colliders keep the body on their own object, which nothing nearer can replace.
        if (!p.attachDirty && p.bodyOnSelf && engine_.IsLive(p.bodySlot, p.bodyGen) && p.body->IsEnabled()) {
            p.staticBody = p.body->bodyType == RigidbodyType2D::Static;
            return;
        }
        Reattach(p);
    }
    void Reattach(Proxy& p);
    void Refresh(float dt);
    void Place(std::uint32_t slot, bool layered, bool slid);
    void Collide();
    void PairsWithin(Group& g);
    void PairsBetween(Group& small, const Group& large);
    void AddCandidate(const Member& p, const Member& q) {
        if (candidateCount_ == candidates_.size()) candidates_.resize(std::max<std::size_t>(64, 2 * candidates_.size()));
        candidates_[candidateCount_++] = {&p, &q};
    }
    void Narrow(const Member& p, const Member& q);
    std::uint32_t FindContact(std::uint32_t p, std::uint32_t q) const;
    void Report();
    void SortFresh();
    void Relink();
    // contact: where a solid pair met, normal from a to b.
    static constexpr std::uint8_t kEventBits[] = {kTriggerEnter, kTriggerStay, kTriggerExit, kCollisionEnter};
    void Send(EventKind kind, Collider2D& a, Collider2D& b, const ContactPoint2D* contact = nullptr) {
        std::uint8_t bit = kEventBits[int(kind)];
        if (a.Handled(pass_) & bit) SendTo(kind, a, b, contact, true);
        if (b.Handled(pass_) & bit) SendTo(kind, b, a, contact, false);
    }
    void SendTo(EventKind kind, Collider2D& self, Collider2D& other, const ContactPoint2D* contact, bool first);
    bool Queryable(Proxy& p, int layerMask);

    RaycastHit2D CastRay(Vector2 origin, Vector2 direction, float distance, int layerMask,
                         std::vector<RaycastHit2D>* all);
    Collider2D* FindOverlap(const Shape2D& probe, int layerMask);

    Engine& engine_;
    LayerCollisionMatrix matrix_;
    std::vector<Proxy> proxies_;
    std::vector<std::uint32_t> heads_;    // per proxy: its first contact, linked through the contacts
    std::vector<std::uint32_t> degrees_;  // per proxy: how many contacts it has
    std::vector<std::uint32_t> freeProxies_;
    std::vector<std::uint32_t> deferred_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Contact> contacts_;
    std::vector<Fresh> fresh_, freshSpare_;
    std::vector<Exit> exits_;
    std::vector<ContactPoint2D> collisions_;
    bool dispatching_ = false;
    std::vector<Group> groups_;
    std::vector<std::uint32_t> usedGroups_;
    // Pairs whose boxes meet, for the narrow phase; the first candidateCount_ are this step's.
    struct Candidate {
        const Member* p;
        const Member* q;
    };
    std::vector<Candidate> candidates_;
    std::size_t candidateCount_ = 0;
    std::uint32_t nextId_ = 0;
    std::uint32_t step_ = 0;
    std::uint32_t pass_ = 0;  // one per round of callbacks; behaviour lists are checked once in each
};

// Makes Rigidbody2D, BoxCollider2D and CircleCollider2D loadable from data.
void RegisterPhysicsTypes(Registry& registry);

}  // namespace engine
