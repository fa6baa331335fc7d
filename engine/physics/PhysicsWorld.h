#pragma once

// The packed state of one engine's 2D physics and its step; Physics2D is the face the game sees.
// Only engine/physics includes this.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HashGrid.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Shape2D.h"
#include "engine/time/Engine.h"

namespace engine {

class Transform;

class PhysicsWorld {
public:
    static constexpr Vector2 gravity = Physics2D::gravity;

    // Reads assets/physics.json when present; throws DataError for a bad one.
    explicit PhysicsWorld(Engine& engine);

    // Called by the components.
    void AddCollider(Collider2D& c);
    void DisableCollider(Collider2D& c);
    void ReleaseCollider(Collider2D& c);       // it is being destroyed: its exits are sent now
    void ForgetCollider(const Collider2D& c);  // destroyed: no longer counted in the room kept
    void AddBody(Rigidbody2D& b);
    void RemoveBody(Rigidbody2D& b);
    // A designer field was assigned: the step reads the collider, or the colliders on the body,
    // afresh.
    void ColliderChanged(Collider2D& c) {
        if (c.proxy_ != kNone) hot_[c.proxy_].fast = kSlow;
    }
    void BodyChanged(Rigidbody2D& b) {
        if (!bodyFast_[b.index_]) return;  // none of its colliders keeps a copy of its fields
        bodyFast_[b.index_] = false;
        MarkAttachments(b.gameObject(), false);
    }
    // The step found the collider's behaviour list current in this round of callbacks.
    bool ListedIn(std::uint32_t proxy, std::uint32_t pass) const {
        return proxy != kNone && listed_[proxy].pass == pass;
    }

    void Step(float dt);

    RaycastHit2D CastRay(Vector2 origin, Vector2 direction, float distance, int layerMask,
                         std::vector<RaycastHit2D>* all);
    Collider2D* FindOverlap(const Shape2D& probe, int layerMask);
    const LayerCollisionMatrix& matrix() const { return matrix_; }
    std::size_t contactCount() const { return contacts_.size(); }

private:
    static constexpr std::uint32_t kNone = 0xffffffffu;

    // What the narrow phase reads of a placed collider, packed beside its group's boxes.
    struct Member {
        Shape2D shape;
        GameObject* object;
        Rigidbody2D* body;
        std::uint32_t slot, id;
        bool trigger, staticBody;
        std::uint8_t handled;  // the collider's Handled() bits in this step (set on the group's copy)
    };
    // How a collider is stepped. The fast ones were placed by the full path and nothing has marked
    // them since; each step reads only their packed record, the object's layer line and the
    // transform, and slides the shape when the transform has moved without turning or scaling.
    enum Fast : std::uint8_t {
        kSlow,     // the full path: liveness, body, fields, shape and group afresh
        kStill,    // no body or a static one
        kCarried,  // a kinematic body of its own at the root, that neither turns nor is held
        kFalling,  // the same, dynamic: no drag, force or constraint; gravity and its scale kept
    };
    static constexpr std::uint8_t kNoGroup = 0xff;
    // All that the fast path reads of a proxy, copied when it takes that path, in a packed array of
    // its own: a step over thousands of shots streams these lines and no others of physics.
    struct Hot {
        Transform* transform = nullptr;
        Vector2 rel{}, ext{};  // the proxy's
        Vector2 velocity{};    // the body's
        Vector2 scale{};       // the proxy's turn and scale: a move by other code that keeps them slides
        float rot = 0;
        std::uint32_t seen = 0;             // the transform's version its group member was placed at
        std::uint32_t listenedVersion = 0;  // the object's componentsVersion() when last listed
        std::uint32_t member = 0;           // its index in its group
        std::uint32_t bodyIndex = kNone;    // its body's in bodies_, or none
        std::uint8_t group = kNoGroup;
        Fast fast = kSlow;
        bool root = false;  // a root when it took the fast path: only a root that stayed one slides
    };
    // Its member record kept up to date in place: filing it in its group is one block's copy.
    struct Proxy : Member {
        Transform* transform = nullptr;
        Vector2 rel{}, ext{};      // the shape's centre from the object's, and the box's half size
        Vector2 accel{};           // gravity times the body's scale, on the fast path
        std::uint32_t member = 0;  // its index in its group
        std::uint8_t group = kNoGroup;
        Collider2D* collider = nullptr;  // null: a free slot
        std::uint32_t bodySlot = 0, bodyGen = 0;
        std::uintptr_t chain = 0;  // signature of the ancestors the body was looked up through
        std::uint32_t chainVersion = 0;
        Bounds2D box;
        Vector2 offset{}, dims{}, scale{};
        float rot = 0, cs = 1, sn = 0;
        std::uint32_t version = 0;
        struct Flags {
            bool live = false;     // enabled; false once disabled, until the next step ends its contacts
            bool restart = false;  // re-enabled before its old contacts ended
            bool attachDirty = true;
            bool bodyOnSelf = false;
            bool nestedBody = false;  // another body above its own: moves only after that one
            bool shapeValid = false;
            bool finite = false;
            bool layerWarned = false;
        } state;
        // Live, its body on its own object and nothing to look up again: the first five flags as
        // one word, compared at once.
        bool Usual() const {
            constexpr std::uint64_t checked =
                std::bit_cast<std::uint64_t>(Flags{true, true, true, true, true, false, false, false}) * 0xff;
            constexpr std::uint64_t usual =
                std::bit_cast<std::uint64_t>(Flags{true, false, false, true, false, false, false, false});
            return (std::bit_cast<std::uint64_t>(state) & checked) == usual;
        }
    };
    struct Contact {
        Collider2D* ca = nullptr;
        Collider2D* cb = nullptr;
        std::uint32_t a = 0, b = 0;  // proxies, a with the lower id
        std::uint32_t nextA = kNone, nextB = kNone;
        std::uint32_t stamp = 0;  // the last step that found the pair overlapping
        bool trigger = false;
        bool ending = false;
        bool dead = false;         // ended outside a step; dropped without a callback
        std::uint8_t handled = 0;  // both sides' Handled() bits in the step that last found it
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
        std::uint32_t slotA = kNone, slotB = kNone;
    };
    // A grid kept while the boxes it was built from stay where they are (targets that never move).
    struct CachedGrid {
        HashGrid grid;
        std::vector<Bounds2D> boxes;
        Vector2 reach{};
        bool valid = false;
        HashGrid& For(const std::vector<Bounds2D>& current, Vector2 reachNow, float cellScale);
    };
    // The colliders of one layer (of all, when every layer touches every other), kept from step to
    // step in no particular order: a pair's contact and events do not depend on where it was found.
    struct Group {
        std::vector<Member> members;
        std::vector<Bounds2D> boxes;
        std::uint32_t moving = 0;  // members not on a static body
        CachedGrid self, cross;
        // Members up to this half size look only in the grid cell under their centre; `maxHalf` is
        // the largest.
        Vector2 Reach(Vector2& maxHalf) const;
    };

    void Release(std::uint32_t slot);
    // `attach`: they may belong to another body now; otherwise only its fields changed.
    void MarkAttachments(GameObject& go, bool attach = true);
    void File(Proxy& p, std::uint32_t group, std::uint8_t handled);
    void Join(Proxy& p, std::uint32_t group);
    void Unfile(Proxy& p);
    void Promote(Proxy& p, bool layered, float dt);
    static bool StillLive(const Proxy& p) {
        return p.collider->isActiveAndEnabled() && (!p.body || (p.body->IsAlive() && p.body->IsEnabled()));
    }
    const Member& MemberOf(std::uint32_t slot) const {
        const Proxy& p = proxies_[slot];
        return groups_[p.group].members[p.member];
    }
    void EndContacts(std::uint32_t slot);
    // x - x is 0 for a finite x and NaN otherwise: the four at once, in one vector register.
    static bool FiniteBox(const Bounds2D& b) {
        using Four = float __attribute__((vector_size(16)));
        Four v;
        std::memcpy(&v, &b, sizeof v);
#if defined(__SSE2__)
        return _mm_movemask_ps(_mm_cmpeq_ps(v - v, _mm_setzero_ps())) == 0xf;
#else
        using Halves = std::uint64_t __attribute__((vector_size(16)));
        Halves zero = Halves((v - v) == Four{});
        return (zero[0] & zero[1]) == ~std::uint64_t(0);
#endif
    }
    // In line by force: the step places every collider through it, and the compiler stops inlining
    // it once the file grows.
    [[gnu::always_inline]] bool UpdateShape(Proxy& p) {
        const Collider2D& c = *p.collider;
        bool same = p.state.shapeValid & (p.transform->version() == p.version) & SameBits(c.offset, p.offset) &
                    SameBits(c.dimensions(), p.dims);
        return same ? p.state.finite : Reshape(p);
    }
    // Inline where colliders moved by other code are placed (most of the game's, in every step);
    // out of line where it is rare, and would only crowd the loop around it.
    bool Reshape(Proxy& p);
    bool ReshapeOutOfLine(Proxy& p);
    static void Resize(Proxy& p, Vector2 off, Vector2 dims, float rot, Vector2 scale);
    // A root whose transform has only been moved since its shape was placed: the shape moves with it.
    bool Slide(Proxy& p) {
        const Collider2D& c = *p.collider;
        if (!(SameBits(c.offset, p.offset) & SameBits(c.dimensions(), p.dims))) return ReshapeOutOfLine(p);
        const Transform& t = *p.transform;
        Vector2 centre = t.localPosition().xy() + p.rel;
        p.shape.center = centre;
        p.box = {centre - p.ext, centre + p.ext};
        p.state.finite = FiniteBox(p.box);
        p.version = t.version();
        return p.state.finite;
    }
    void UpdateAttachment(Proxy& p) {
        // Most colliders keep the body on their own object, which nothing nearer can replace. A body
        // leaving marks its colliders first, so an unmarked one's body is still there to read.
        if (!p.state.attachDirty && p.state.bodyOnSelf && p.body->IsAlive() && p.body->IsEnabled()) {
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
    bool SweepWithin(Group& g);
    void PairsBetween(Group& small, const Group& large);
    void AddCandidate(std::uint32_t p, std::uint32_t q) {
        if (candidateCount_ == candidates_.size())
            candidates_.resize(std::max<std::size_t>(64, 2 * candidates_.size()));
        candidates_[candidateCount_++] = {p, q};
    }
    // The candidates found between the two groups, `first`'s member first. Two groups are two
    // layers, so their colliders are on different objects.
    template <bool kOneGroup>
    void NarrowAll(const Group& first, const Group& second);
    template <bool kOneGroup>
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
    // The same for a pair of this step's: a side whose list the step found current needs no read of
    // its collider unless a listener there handles the event.
    void Send(EventKind kind, Collider2D& a, std::uint32_t slotA, Collider2D& b, std::uint32_t slotB,
              const ContactPoint2D* contact = nullptr) {
        std::uint8_t bit = kEventBits[int(kind)];
        if (HandledBy(a, slotA) & bit) SendTo(kind, a, b, contact, true);
        if (HandledBy(b, slotB) & bit) SendTo(kind, b, a, contact, false);
    }
    std::uint8_t HandledBy(Collider2D& c, std::uint32_t slot) {
        if (slot != kNone && listed_[slot].pass == pass_) return listed_[slot].handled;
        return c.Handled(pass_);
    }
    void SendTo(EventKind kind, Collider2D& self, Collider2D& other, const ContactPoint2D* contact, bool first);
    bool Queryable(Proxy& p, int layerMask);

    Engine& engine_;
    LayerCollisionMatrix matrix_;
    std::vector<Proxy> proxies_;
    std::vector<Hot> hot_;  // beside proxies_
    // Per proxy: its first contact, linked through the contacts, and how many it has (side by side:
    // finding a contact reads both).
    struct Links {
        std::uint32_t head = kNone, degree = 0;
    };
    std::vector<Links> links_;
    // Per proxy: the round of callbacks its behaviour list was last found current in. Apart from the
    // proxies, as each callback asks it: a few lines hold thousands.
    struct Listed {
        std::uint32_t pass = 0;
        std::uint8_t handled = 0;  // the collider's Handled() bits then
    };
    std::vector<Listed> listed_;
    std::vector<std::uint32_t> freeProxies_;  // a heap, lowest slot on top
    std::uint32_t used_ = 0;                  // slots from here on are all free
    std::vector<std::uint32_t> deferred_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<std::uint32_t> bodySteps_;  // beside bodies_: the step each was last moved in
    std::vector<bool> bodyFast_;            // beside bodies_: a collider on the fast path copied its fields
    std::uint32_t destroys_ = 0;            // the world's destroyCount() when the last step began
    std::vector<Contact> contacts_;
    std::vector<Fresh> fresh_, freshSpare_;
    std::vector<Exit> exits_;
    // The exits of colliders being destroyed, kept for the next destroy; each release sends its
    // own range, as a callback may destroy another collider meanwhile.
    std::vector<Exit> releaseExits_;
    std::vector<ContactPoint2D> collisions_;
    bool dispatching_ = false;
    std::vector<Group> groups_;
    std::vector<std::uint32_t> usedGroups_;
    // Pairs whose boxes meet, for the narrow phase: members of the two groups being paired, by index
    // (half the bytes of two pointers, and one store). The first candidateCount_ are current.
    struct Candidate {
        std::uint32_t p, q;
    };
    std::vector<Candidate> candidates_;
    // Room for `most` candidates in all: a scan then writes through the pointer without a check.
    [[gnu::always_inline]] Candidate* CandidateRoom(std::size_t most) {
        if (most > candidates_.size()) candidates_.resize(std::max(most, 2 * candidates_.size()));
        return candidates_.data();
    }
    // Ordered as the finite floats are (both zeros the same); the boxes in a group are finite.
    static std::uint32_t EdgeKey(float y) {
        std::uint32_t u = std::bit_cast<std::uint32_t>(y + 0.0f);
        return (u & 0x80000000u) ? ~u : u | 0x80000000u;
    }
    std::vector<std::uint64_t> sweep_;       // a group's boxes by their lower edge: key, then index
    std::vector<std::uint64_t> sweepSpare_;  // the radix passes' other list
    // Fewer boxes than this are sorted by compares: below it the passes' tables cost more.
    static constexpr std::size_t kRadixFrom = 64;
    // Entries of a cell the cross-layer sift reads whatever the cell holds.
    static constexpr std::uint32_t kFixedEntries = 2;
    std::vector<Vector2> spans_;  // the boxes' x ranges (min, max) in sweep order
    std::size_t candidateCount_ = 0;
    std::size_t roomFor_ = 0;  // the proxy count the step's lists last made room for
    std::uint32_t nextId_ = 0;
    std::size_t known_ = 0;  // colliders that have taken part and are not destroyed
    std::uint32_t step_ = 0;
    std::uint32_t pass_ = 0;  // one per round of callbacks; behaviour lists are checked once in each

    // The records every step walks: growing one costs cache lines across thousands of shots.
    static_assert(sizeof(Member) == 64, "a group member fills one cache line");
    static_assert(sizeof(Candidate) == 8);
    static_assert(sizeof(Fresh) == 24);
    static_assert(sizeof(Contact) == 40);
    static_assert(sizeof(Proxy) == 200, "the member record, then the rest");
    static_assert(sizeof(Hot) == 64, "the fast path reads one line a collider");
};

inline void Collider2D::Check(std::uint32_t pass) {
    if (pass == listenedPass_ || world_->ListedIn(proxy_, pass)) return;
    listenedPass_ = pass;
    if (gameObject().componentsVersion() != listenedVersion_) Relist();
}

}  // namespace engine
