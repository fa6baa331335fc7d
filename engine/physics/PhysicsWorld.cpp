#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Room.h"
#include "engine/physics/Texts.h"

namespace engine {

namespace {

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

std::uint32_t LayerBit(int layer) { return LayerCollisionMatrix::ValidLayer(layer) ? 1u << layer : 0u; }

// Changes when the collider's object is moved under other ancestors.
std::uintptr_t ChainOf(const Transform& t) {
    std::uintptr_t h = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) h = h * 31 + reinterpret_cast<std::uintptr_t>(p);
    return h;
}

// Either part is not zero (of either sign), or NaN: the same as comparing with 0, in fewer steps.
bool NonZero(Vector2 v) { return ((std::bit_cast<std::uint32_t>(v.x) | std::bit_cast<std::uint32_t>(v.y)) << 1) != 0; }

// Stable passes of a byte each, least significant first, over the bytes where some keys differ
// (set in `differ`): no compare to mispredict, and a byte every key shares needs no pass. Leaves
// the items in `items` (the two lists swap places).
template <class T, class Key>
void RadixSort(std::vector<T>& items, std::vector<T>& spare, std::uint64_t differ, Key key) {
    spare.resize(items.size());
    for (int shift = 0; shift < 64; shift += 8) {
        if (((differ >> shift) & 0xff) == 0) continue;
        std::uint32_t count[257] = {};
        for (const T& x : items) ++count[((key(x) >> shift) & 0xff) + 1];
        for (int i = 1; i < 257; ++i) count[i] += count[i - 1];
        for (const T& x : items) spare[count[(key(x) >> shift) & 0xff]++] = x;
        items.swap(spare);
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    std::error_code ec;
    std::filesystem::path file = engine.assets().root() / PhysicsTexts::kSettingsFile;
    if (std::filesystem::exists(file, ec))
        matrix_ = LayerCollisionMatrix::FromJson(engine.assets().ReadJson(PhysicsTexts::kSettingsFile), file.string());
    groups_.resize(LayerCollisionMatrix::kLayers);
    usedGroups_.reserve(LayerCollisionMatrix::kLayers);
}

// ---- membership -------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider2D& c) {
    if (c.proxy_ != kNone) {
        // Re-enabled before the step that would have ended its contacts: end them and start over.
        Proxy& p = proxies_[c.proxy_];
        p.state.live = true;
        p.state.restart = true;
        p.state.attachDirty = true;
        hot_[c.proxy_].fast = kSlow;
        return;
    }
    if (c.id_ == 0) {
        c.id_ = ++nextId_;
        // Pools make their copies at load and put them away: room for every collider there is
        // then, so the lists reach no new high when more of them are out at once later.
        if (++known_ > proxies_.capacity()) {
            Room(proxies_, known_);
            Room(links_, known_);
            Room(listed_, known_);
            Room(hot_, known_);
            Room(freeProxies_, known_);
            // A body nearly always comes with a collider.
            Room(bodies_, known_);
            Room(bodySteps_, known_);
            Room(bodyFast_, known_);
        }
    }
    // The lowest free slot: after a burst (pools filled at load) the live ones gather at the front
    // again, and the step walks only up to the last of them.
    std::uint32_t slot;
    if (!freeProxies_.empty()) {
        std::pop_heap(freeProxies_.begin(), freeProxies_.end(), std::greater<>());
        slot = freeProxies_.back();
        freeProxies_.pop_back();
    } else {
        slot = std::uint32_t(proxies_.size());
        proxies_.emplace_back();
        links_.emplace_back();
        listed_.emplace_back();
        hot_.emplace_back();
    }
    used_ = std::max(used_, slot + 1);
    Proxy& p = proxies_[slot];
    p = Proxy{};
    p.collider = &c;
    p.transform = &c.transform();
    p.object = &c.gameObject();
    p.id = c.id_;
    p.slot = slot;
    p.state.live = true;
    c.proxy_ = slot;
}

void PhysicsWorld::DisableCollider(Collider2D& c) {
    const std::uint32_t slot = c.proxy_;
    if (slot == kNone) return;
    Proxy& p = proxies_[slot];
    // In no group and no contact (a pool's copy put away before any step placed it): the next step
    // would only free it, so it is freed now, while its lines are in cache, and its slot reused.
    if (p.group == kNoGroup && links_[slot].head == kNone) {
        Release(slot);
        return;
    }
    p.state.live = false;
    hot_[slot].fast = kSlow;
}

void PhysicsWorld::ReleaseCollider(Collider2D& c) {
    if (dispatching_)
        for (Exit& e : exits_)
            if (e.a == &c || e.b == &c) e = {nullptr, nullptr};
    std::uint32_t slot = c.proxy_;
    if (slot == kNone) return;
    const std::size_t first = releaseExits_.size();
    for (std::uint32_t k = links_[slot].head; k != kNone;) {
        Contact& ct = contacts_[k];
        bool isA = ct.a == slot;
        if (!ct.dead && !ct.ending) {
            ct.dead = true;
            if (ct.trigger) releaseExits_.push_back({ct.ca, ct.cb});
        }
        k = isA ? ct.nextA : ct.nextB;
    }
    const std::size_t last = releaseExits_.size();
    Release(slot);
    ++pass_;
    struct Drop {
        std::vector<Exit>& list;
        std::size_t to;
        ~Drop() { list.resize(to); }
    } drop{releaseExits_, first};
    for (std::size_t i = first; i < last; ++i) {
        const Exit e = releaseExits_[i];  // a copy: a destroy in the callback may grow the list
        Send(EventKind::Exit, *e.a, *e.b);
    }
}

void PhysicsWorld::ForgetCollider(const Collider2D& c) {
    if (c.id_ != 0 && known_ > 0) --known_;
}

void PhysicsWorld::Release(std::uint32_t slot) {
    Proxy& p = proxies_[slot];
    Unfile(p);
    p.collider->proxy_ = kNone;
    p = Proxy{};
    links_[slot] = {};
    listed_[slot] = {};
    hot_[slot] = {};
    freeProxies_.push_back(slot);
    std::push_heap(freeProxies_.begin(), freeProxies_.end(), std::greater<>());
    while (used_ > 0 && !proxies_[used_ - 1].collider) --used_;
}

void PhysicsWorld::AddBody(Rigidbody2D& b) {
    if (b.index_ != Rigidbody2D::kNoIndex) return;
    b.index_ = std::uint32_t(bodies_.size());
    bodies_.push_back(&b);
    bodySteps_.push_back(0);
    bodyFast_.push_back(false);
    MarkAttachments(b.gameObject());
}

// Colliders here and below may belong to another body now. Marked on the way out too, while the body
// still exists: a collider then never reads a body that has gone.
void PhysicsWorld::MarkAttachments(GameObject& go, bool attach) {
    for (const auto& comp : go.components())
        if (auto* c = comp->As<Collider2D>(); c && c->proxy_ != kNone) {
            Proxy& p = proxies_[c->proxy_];
            p.state.attachDirty |= attach;
            hot_[c->proxy_].fast = kSlow;
        }
    for (Transform* ch : go.transform().children()) MarkAttachments(ch->gameObject(), attach);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& b) {
    std::uint32_t i = b.index_;
    Rigidbody2D* last = bodies_.back();
    bodies_[i] = last;
    last->index_ = i;
    bodies_.pop_back();
    bodySteps_[i] = bodySteps_.back();
    bodySteps_.pop_back();
    bool lastFast = bodyFast_.back();
    bodyFast_[i] = lastFast;
    bodyFast_.pop_back();
    b.index_ = Rigidbody2D::kNoIndex;
    MarkAttachments(b.gameObject());
    // The fast path of the last one's colliders kept its old index.
    if (last != &b && lastFast) BodyChanged(*last);
}

// ---- the step ---------------------------------------------------------------------------------

[[gnu::always_inline]] inline bool Rigidbody2D::Integrate(float dt, Vector2 gravity) {
    if (!isActiveAndEnabled()) return true;  // destroyed during this frame
    Transform& t = transform();
    if (!synced_ || t.version() != syncedVersion_) {
        // Moved by other code. A kinematic body at rest will not move itself, so it needs no copy
        // of its placement: it drops it, and position() and rotation() read the transform.
        if (bodyType == RigidbodyType2D::Kinematic && !NonZero(velocity) && angularVelocity == 0) synced_ = false;
        else Sync();
    }
    Vector2 force = force_;
    force_ = {};
    if (bodyType == RigidbodyType2D::Static) return true;

    Vector2 v = velocity;
    float w = angularVelocity;
    if (bodyType == RigidbodyType2D::Dynamic) {
        Vector2 a = gravity * gravityScale;
        if (NonZero(force)) a += force / SafeMass();  // + 0 / m adds nothing
        v += a * dt;
        if (drag > 0) v *= 1.0f / (1.0f + dt * drag);
    }
    if (constraints != RigidbodyConstraints2D::None) {
        if (HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
        if (HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
        if (HasConstraint(constraints, RigidbodyConstraints2D::FreezeRotation)) w = 0;
    }
    velocity.value_ = v;
    angularVelocity.value_ = w;

    if (NonZero(v)) {
        position_ += v * dt;
        if (!t.parent()) t.SetLocalPosition({position_.x, position_.y, t.localPosition().z});
        else t.SetPosition({position_.x, position_.y, t.position().z});
    }
    bool turned = w != 0;
    if (turned) {
        rotation_ += w * dt;
        t.SetRotation(rotation_);
    }
    syncedVersion_ = t.version();
    return !turned;
}

void PhysicsWorld::Step(float dt) {
    // A new high of colliders: room in the step's lists for as many contacts and more, so the
    // lists do not grow one high of shots in flight at a time.
    if (std::max<std::size_t>(proxies_.size(), known_) > roomFor_) {
        roomFor_ = std::max<std::size_t>(proxies_.size(), known_);
        Room(contacts_, roomFor_);
        Room(fresh_, roomFor_);
        Room(freshSpare_, roomFor_);
        Room(exits_, roomFor_);
        Room(collisions_, roomFor_);
        Room(candidates_, 2 * roomFor_);
        // A group holds at most every collider: its sweep's lists too.
        Room(sweep_, roomFor_ + 1);
        Room(sweepSpare_, roomFor_ + 1);
        Room(spans_, roomFor_);
        if (candidates_.size() < candidates_.capacity()) candidates_.resize(candidates_.capacity());
    }
    ++step_;
    ++pass_;
    Refresh(dt);
    Collide();
    Report();
}

void PhysicsWorld::EndContacts(std::uint32_t slot) {
    for (std::uint32_t k = links_[slot].head; k != kNone;) {
        Contact& ct = contacts_[k];
        ct.ending = true;
        k = ct.a == slot ? ct.nextA : ct.nextB;
    }
}

[[gnu::always_inline]] inline bool PhysicsWorld::Reshape(Proxy& p) {
    const Collider2D& c = *p.collider;
    const Transform& t = *p.transform;
    Vector2 off = c.offset, dims = c.dimensions();
    Vector2 pos, scale;
    float rot = 0;
    Collider2D::ReadPlacement(t, pos, rot, scale);
    // Moved without turning or resizing: the shape only slides.
    if (!(p.state.shapeValid & (rot == p.rot) & SameBits(scale, p.scale) & SameBits(off, p.offset) &
          SameBits(dims, p.dims)))
        Resize(p, off, dims, rot, scale);
    Vector2 centre = pos + p.rel;
    p.shape.center = centre;
    p.box = {centre - p.ext, centre + p.ext};
    p.state.finite = FiniteBox(p.box);
    p.version = t.version();
    return p.state.finite;
}

[[gnu::noinline]] bool PhysicsWorld::ReshapeOutOfLine(Proxy& p) { return Reshape(p); }

// Out of line: most reshapes are of roots that only moved, which then save no registers for calls.
[[gnu::noinline]] void PhysicsWorld::Resize(Proxy& p, Vector2 off, Vector2 dims, float rot, Vector2 scale) {
    const Collider2D& c = *p.collider;
    Shape2D& s = p.shape;
    if (!p.state.shapeValid || rot != p.rot) {
        float r = rot * Mathf::Deg2Rad;
        p.cs = std::cos(r);
        p.sn = std::sin(r);
    }
    float cs = p.cs, sn = p.sn;
    float ox = off.x * scale.x, oy = off.y * scale.y;
    p.rel = {cs * ox - sn * oy, sn * ox + cs * oy};
    s.kind = c.kind_;
    if (c.kind_ == Shape2D::Kind::Box) {
        float hx = std::fabs(dims.x * scale.x) * 0.5f, hy = std::fabs(dims.y * scale.y) * 0.5f;
        s.axis = {cs, sn};
        s.half = {hx, hy};
        float ac = std::fabs(cs), as = std::fabs(sn);
        p.ext = {ac * hx + as * hy, as * hx + ac * hy};
    } else {
        float r = std::fabs(dims.x) * std::fmax(std::fabs(scale.x), std::fabs(scale.y));
        s.radius = r;
        p.ext = {r, r};
    }
    p.rot = rot;
    p.scale = scale;
    p.offset = off;
    p.dims = dims;
    p.state.shapeValid = true;
}

void PhysicsWorld::Reattach(Proxy& p) {
    // A root that found no body, and still a root (its chain a root's): a body arriving on it
    // since would have marked it, and it has no ancestors to look through.
    if (!p.state.attachDirty && !p.body && !p.transform->parent() && p.chain == 0) return;
    std::uint32_t v = p.transform->version();
    bool moved = v != p.chainVersion;
    p.chainVersion = v;
    bool resolve = p.state.attachDirty;
    if (!resolve && p.body) resolve = !engine_.IsLive(p.bodySlot, p.bodyGen) || !p.body->IsEnabled();
    // A body found through an ancestor may change when the object is moved under another one.
    if (!resolve && !p.state.bodyOnSelf && moved) resolve = ChainOf(*p.transform) != p.chain;
    if (resolve) {
        p.state.attachDirty = false;
        p.body = p.collider->attachedRigidbody();
        p.bodySlot = p.body ? p.body->slot() : 0;
        p.bodyGen = p.body ? p.body->generation() : 0;
        p.state.bodyOnSelf = p.body && &p.body->gameObject() == p.object;
        p.state.nestedBody = false;
        if (p.body)
            for (Transform* t = p.body->transform().parent(); t && !p.state.nestedBody; t = t->parent())
                for (const auto& comp : t->gameObject().components())
                    if (comp->IsAlive() && comp->IsEnabled() && comp->As<Rigidbody2D>()) p.state.nestedBody = true;
        p.chain = ChainOf(*p.transform);
    }
    p.staticBody = p.body && p.body->bodyType == RigidbodyType2D::Static;
}

// One pass over the colliders: liveness, body, shape and layer group. A root body under its own
// collider moves here, while its lines are in cache; the other bodies move before the colliders
// that hang below them are placed. A collider nothing has marked since the full path placed it
// takes the fast path: its transform, behaviour list and layer as they were, it only moves with
// its body.
void PhysicsWorld::Refresh(float dt) {
    deferred_.clear();
    bool layered = !matrix_.allTouch();
    // A destroyed component stops being live with no call: after any destroy, the fast path reads
    // the collider's and its body's liveness too.
    const bool fastOk = engine_.destroyCount() == destroys_;
    destroys_ = engine_.destroyCount();
    std::size_t integrated = 0;
    // Nothing in the loop adds a proxy or a body, so these arrays stay where they are.
    Hot* const hot = hot_.data();
    Listed* const listed = listed_.data();
    std::uint32_t* const moved = bodySteps_.data();
    for (std::uint32_t slot = 0; slot < used_; ++slot) {
        Hot& h = hot[slot];
        if (h.fast != kSlow && (fastOk || StillLive(proxies_[slot]))) {
            Transform& t = *h.transform;
            const GameObject& o = t.gameObject();
            // Moved by other code: the shape follows if the root kept its turn and scale (the same
            // test the full path makes before it only slides a shape).
            const bool shifted = t.version() != h.seen;
            if (o.componentsVersion() == h.listenedVersion && (!layered || o.layer == h.group) &&
                (!shifted ||
                 (h.root && !t.parent() && t.localRotation() == h.rot && SameBits(t.localScale().xy(), h.scale)))) {
                listed[slot].pass = pass_;
                Vector2 v{};
                if (h.bodyIndex != kNone && moved[h.bodyIndex] != step_) {
                    moved[h.bodyIndex] = step_;
                    ++integrated;
                    if (h.fast != kStill) v = h.velocity;
                    if (h.fast == kFalling) {
                        const Proxy& p = proxies_[slot];
                        v += p.accel * dt;
                        if (!SameBits(v, h.velocity)) {
                            h.velocity = v;
                            p.body->SetVelocityQuietly(v);
                        }
                    }
                }
                const bool moves = NonZero(v);
                if (!(moves | shifted)) continue;
                Vector3 at = t.localPosition();
                Vector2 pos = at.xy();
                if (moves) {
                    pos += v * dt;
                    t.SetLocalPosition({pos.x, pos.y, at.z});
                }
                Vector2 centre = pos + h.rel;
                Bounds2D box{centre - h.ext, centre + h.ext};
                if (FiniteBox(box)) {
                    Group& g = groups_[h.group];
                    g.members[h.member].shape.center = centre;
                    g.boxes[h.member] = box;
                    h.seen = t.version();
                    continue;
                }
                // Out of the finite numbers: the full path unfiles it.
            }
            h.fast = kSlow;
        }
        Proxy& p = proxies_[slot];
        if (!p.collider) continue;
        Rigidbody2D* b = p.body;
        // Most colliders: nothing to end or look up again, so only the body's own flags are read (a
        // body leaving marks its colliders first, so an unmarked one's body is still there).
        if (p.Usual() && p.collider->isActiveAndEnabled() && b->IsAlive() && b->IsEnabled()) {
            p.staticBody = b->bodyType == RigidbodyType2D::Static;
        } else {
            bool alive = p.state.live && p.collider->isActiveAndEnabled();
            if (!alive || p.state.restart) {
                EndContacts(slot);
                p.state.restart = false;
            }
            if (!alive) {
                Release(slot);
                continue;
            }
            UpdateAttachment(p);
            b = p.body;
            if (!b) {
                Place(slot, layered, false);
                Promote(p, layered, dt);
                continue;
            }
            if (!p.state.bodyOnSelf || p.state.nestedBody) {
                deferred_.push_back(slot);
                continue;
            }
        }
        if (p.transform->parent()) {
            deferred_.push_back(slot);
            continue;
        }
        // Placed last step and not moved since: if the body only slides it, so does the shape.
        bool current = p.state.shapeValid & (p.transform->version() == p.version);
        bool slid = true;
        if (b->index_ != Rigidbody2D::kNoIndex && bodySteps_[b->index_] != step_) {
            bodySteps_[b->index_] = step_;
            slid = b->Integrate(dt, gravity);
            ++integrated;
        }
        Place(slot, layered, current & slid);
        Promote(p, layered, dt);
    }
    if (integrated < bodies_.size())
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            if (bodySteps_[i] == step_) continue;
            bodySteps_[i] = step_;
            bodies_[i]->Integrate(dt, gravity);
        }
    for (std::uint32_t slot : deferred_) Place(slot, layered, false);
}

[[gnu::always_inline]] inline void PhysicsWorld::Place(std::uint32_t slot, bool layered, bool slid) {
    Proxy& p = proxies_[slot];
    p.trigger = p.collider->isTrigger;
    if (!(slid ? Slide(p) : UpdateShape(p))) {
        Unfile(p);
        return;
    }
    // The object is in cache now: check its behaviour list for this step's callbacks too, so a
    // behaviour added during them hears from the next step on, whatever the layers.
    std::uint8_t handled = p.collider->Handled(pass_);
    hot_[slot].listenedVersion = p.collider->listenedVersion_;
    listed_[slot] = {pass_, handled};
    int group = 0;
    if (layered) {
        group = p.object->layer;
        if (!LayerCollisionMatrix::ValidLayer(group)) {
            if (!p.state.layerWarned)
                engine_.log().Write(PhysicsTexts::kLayerOutOfRange + p.object->name, LogLevel::Warning);
            p.state.layerWarned = true;
            Unfile(p);
            return;
        }
    }
    File(p, std::uint32_t(group), handled);
}

[[gnu::always_inline]] inline void PhysicsWorld::File(Proxy& p, std::uint32_t group, std::uint8_t handled) {
    if (p.group != group) {
        Join(p, group);
    } else {
        Group& g = groups_[group];
        Member& m = g.members[p.member];
        g.moving += std::uint32_t(m.staticBody) - std::uint32_t(p.staticBody);
        m = p;
        g.boxes[p.member] = p.box;
    }
    // Set on the copy: a byte stored into the proxy just before would stall the block's load.
    groups_[group].members[p.member].handled = handled;
}

void PhysicsWorld::Join(Proxy& p, std::uint32_t group) {
    Unfile(p);
    Group& g = groups_[group];
    Room(g.members, std::max<std::size_t>(used_, known_));
    Room(g.boxes, std::max<std::size_t>(used_, known_));
    p.group = std::uint8_t(group);
    p.member = std::uint32_t(g.members.size());
    g.members.push_back(p);
    g.boxes.push_back(p.box);
    g.moving += !p.staticBody;
}

void PhysicsWorld::Unfile(Proxy& p) {
    if (p.group == kNoGroup) return;
    Group& g = groups_[p.group];
    std::uint32_t i = p.member, last = std::uint32_t(g.members.size() - 1);
    g.moving -= !g.members[i].staticBody;
    if (i != last) {
        g.members[i] = g.members[last];
        g.boxes[i] = g.boxes[last];
        proxies_[g.members[i].slot].member = i;
        hot_[g.members[i].slot].member = i;
    }
    g.members.pop_back();
    g.boxes.pop_back();
    p.group = kNoGroup;
    hot_[p.slot].fast = kSlow;
}

// After the full path: whether the next steps may take the fast one, and what it needs.
void PhysicsWorld::Promote(Proxy& p, bool layered, float dt) {
    Hot& h = hot_[p.slot];
    h.fast = kSlow;
    if (p.group == kNoGroup || p.state.restart || p.state.attachDirty || !p.state.live) return;
    if (layered && p.object->layer != p.group) return;
    const Transform& t = *p.transform;
    if (p.version != t.version()) return;
    Rigidbody2D* b = p.body;
    Fast fast = kSlow;
    std::uint32_t bodyIndex = kNone;
    if (!b) {
        fast = kStill;
    } else if (b->index_ == Rigidbody2D::kNoIndex || !p.state.bodyOnSelf) {
        return;
    } else if (p.staticBody) {
        // Static bodies do not move: the body is stepped with the collider on its own object.
        bodyIndex = b->index_;
        fast = kStill;
    } else {
        if (p.state.nestedBody || t.parent()) return;
        bool plain = b->angularVelocity.value() == 0 && !(b->drag.value() > 0) &&
                     b->constraints.value() == RigidbodyConstraints2D::None && !NonZero(b->force_);
        if (!plain) return;
        bodyIndex = b->index_;
        h.velocity = b->velocity.value();
        fast = kCarried;
        if (b->bodyType.value() == RigidbodyType2D::Dynamic) {
            p.accel = gravity * b->gravityScale.value();
            // No gravity (of either sign of zero) that changes the velocity's bits: it keeps them.
            Vector2 v = h.velocity + p.accel * dt;
            if (NonZero(p.accel) || !SameBits(v, h.velocity)) fast = kFalling;
        }
    }
    if (bodyIndex != kNone) bodyFast_[bodyIndex] = true;
    h.transform = p.transform;
    h.rel = p.rel;
    h.scale = p.scale;
    h.rot = p.rot;
    h.root = !t.parent();
    h.ext = p.ext;
    h.seen = p.version;
    h.member = p.member;
    h.bodyIndex = bodyIndex;
    h.group = p.group;
    h.fast = fast;
}

Vector2 PhysicsWorld::Group::Reach(Vector2& maxHalf) const {
    // Measured afresh: a box that slides may change its half size in the last bit. Both axes at
    // once, and halved after: halving is exact, so the sum and the largest are the same.
    using Two = float __attribute__((vector_size(8)));
    Two sum{}, most{};
    for (const Bounds2D& b : boxes) {
        Two lo, hi;
        std::memcpy(&lo, &b.min, sizeof lo);
        std::memcpy(&hi, &b.max, sizeof hi);
        Two size = hi - lo;
        sum += size;
        most = most > size ? most : size;
    }
    Vector2 sumHalf{sum[0] * 0.5f, sum[1] * 0.5f};
    maxHalf = {most[0] * 0.5f, most[1] * 0.5f};
    // The largest member, unless a few giants would widen every cell: those search their range.
    float n = float(members.size());
    Vector2 mean = n > 0 ? sumHalf / n : Vector2{};
    return {std::min(maxHalf.x, 2 * mean.x), std::min(maxHalf.y, 2 * mean.y)};
}

inline std::uint32_t PhysicsWorld::FindContact(std::uint32_t p, std::uint32_t q) const {
    std::uint32_t s = links_[p].degree <= links_[q].degree ? p : q;
    std::uint32_t other = s == p ? q : p;
    for (std::uint32_t k = links_[s].head; k != kNone;) {
        const Contact& c = contacts_[k];
        bool isA = c.a == s;
        if (!c.dead && !c.ending && (isA ? c.b : c.a) == other) return k;
        k = isA ? c.nextA : c.nextB;
    }
    return kNone;
}

template <bool kOneGroup>
inline void PhysicsWorld::Narrow(const Member& p, const Member& q) {
    if (kOneGroup && p.object == q.object) return;
    if (p.body && p.body == q.body) return;
    if (p.staticBody && q.staticBody) return;
    if (!Shape2D::Overlap(p.shape, q.shape)) return;
    bool trigger = p.trigger || q.trigger;
    const Member& lo = p.id < q.id ? p : q;
    const Member& hi = p.id < q.id ? q : p;
    std::uint32_t k = FindContact(lo.slot, hi.slot);
    if (k != kNone && contacts_[k].trigger == trigger) {
        contacts_[k].stamp = step_;
        contacts_[k].handled = lo.handled | hi.handled;
        return;
    }
    fresh_.push_back({(std::uint64_t(lo.id) << 32) | hi.id, lo.slot, hi.slot, trigger});
}

void PhysicsWorld::Collide() {
    usedGroups_.clear();
    for (std::uint32_t i = 0; i < groups_.size(); ++i)
        if (!groups_[i].members.empty()) usedGroups_.push_back(i);
    for (std::size_t i = 0; i < usedGroups_.size(); ++i)
        for (std::size_t j = i; j < usedGroups_.size(); ++j) {
            int a = int(usedGroups_[i]), b = int(usedGroups_[j]);
            if (!matrix_.Collides(a, b)) continue;
            Group& ga = groups_[std::size_t(a)];
            Group& gb = groups_[std::size_t(b)];
            if (ga.moving == 0 && gb.moving == 0) continue;  // static against static never meets
            // Each pairing's candidates are narrowed before the next: a pair's outcome does not
            // depend on the others', and the new pairs are sorted after.
            if (a == b) {
                PairsWithin(ga);
                NarrowAll<true>(ga, ga);
            } else if (ga.members.size() <= gb.members.size()) {
                PairsBetween(ga, gb);
                NarrowAll<false>(gb, ga);
            } else {
                PairsBetween(gb, ga);
                NarrowAll<false>(ga, gb);
            }
        }
}

template <bool kOneGroup>
void PhysicsWorld::NarrowAll(const Group& first, const Group& second) {
    const Member* p = first.members.data();
    const Member* q = second.members.data();
    for (std::size_t k = 0; k < candidateCount_; ++k) Narrow<kOneGroup>(p[candidates_[k].p], q[candidates_[k].q]);
    candidateCount_ = 0;
}

HashGrid& PhysicsWorld::CachedGrid::For(const std::vector<Bounds2D>& current, Vector2 reachNow, float cellScale) {
    bool same = valid && reach == reachNow && boxes.size() == current.size() &&
                std::memcmp(boxes.data(), current.data(), current.size() * sizeof(Bounds2D)) == 0;
    if (!same) {
        grid.Build(current, reachNow, cellScale);
        Room(boxes, current.size());
        boxes = current;
        reach = reachNow;
        valid = true;
    }
    return grid;
}

// Boxes by their lower edge; each one scans up the list while the next ones start below its top.
// Few boxes meet that test in a battle (shots spread up the screen), so this costs a sort and a
// short scan a box. A group whose boxes share one band (a row of thousands) would scan far: past a
// budget of scans the pairs are found on the grid instead.
bool PhysicsWorld::SweepWithin(Group& g) {
    const std::size_t n = g.boxes.size(), start = candidateCount_;
    const Bounds2D* boxes = g.boxes.data();
    Room(sweep_, n + 1);
    Room(sweepSpare_, n + 1);
    sweep_.resize(n);
    // Edge and index in one integer: one comparison orders by edge, then index.
    std::uint64_t differ = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        sweep_[i] = std::uint64_t(EdgeKey(boxes[i].min.y)) << 32 | i;
        differ |= sweep_[i] ^ sweep_[0];
    }
    // The keys are made in index order, so passes over the edge's bytes alone order ties by index.
    if (n < kRadixFrom) std::sort(sweep_.begin(), sweep_.end());
    else RadixSort(sweep_, sweepSpare_, differ & ~std::uint64_t(0xffffffffu), [](std::uint64_t k) { return k; });
    // Above every finite edge's key: a scan up the keys needs no bound check.
    sweep_.push_back(~std::uint64_t(0));
    // The x spans in sweep order: the scan reads them in a row instead of each box by its index.
    Room(spans_, n);
    spans_.resize(n);
    for (std::size_t a = 0; a < n; ++a) {
        const Bounds2D& b = boxes[std::uint32_t(sweep_[a])];
        spans_[a] = {b.min.x, b.max.x};
    }
    const std::uint64_t* keys = sweep_.data();
    const Vector2* spans = spans_.data();
    const std::size_t budget = 32 * n + 1024;
    std::size_t scans = 0;
    std::size_t kept = candidateCount_;
    for (std::size_t a = 0; a < n; ++a) {
        const std::uint32_t i = std::uint32_t(keys[a]);
        const std::uint64_t top = std::uint64_t(EdgeKey(boxes[i].max.y)) << 32 | 0xffffffffu;
        // Room for the longest run first: the scan then writes without a call that would spill it.
        Candidate* out = CandidateRoom(kept + (n - a - 1));
        const Vector2 si = spans[a];

        // The run and its x tests in one loop, so one exit to mispredict a box. Every pair of the run
        // is written, and kept only if the spans meet: whether two boxes in a band overlap along x
        // is a coin toss the predictor loses. The narrow phase takes a pair either way round.
        std::size_t b = a + 1;
        for (; keys[b] <= top; ++b) {
            out[kept] = {i, std::uint32_t(keys[b])};
            kept += (si.x <= spans[b].y) & (spans[b].x <= si.y);
        }
        scans += b - a - 1;
        if (scans >= budget) {
            candidateCount_ = start;
            return false;
        }
    }
    candidateCount_ = kept;
    return true;
}

void PhysicsWorld::PairsWithin(Group& g) {
    if (SweepWithin(g)) return;
    Vector2 maxHalf;
    Vector2 reach = g.Reach(maxHalf);
    // Cells the size of a typical widened box: each box is filed in about four, so a grid rebuilt in
    // every step (its members move) costs little, and a cell holds a handful.
    HashGrid& grid = g.self.For(g.boxes, reach, 1.0f);
    for (std::uint32_t i = 0, n = std::uint32_t(g.boxes.size()); i < n; ++i) {
        const Bounds2D& bi = g.boxes[i];
        auto visit = [&](std::uint32_t j) {
            if (j <= i || !bi.Intersects(g.boxes[j])) return;
            AddCandidate(i, j);
        };
        Vector2 half = bi.extents();
        if (half.x > reach.x || half.y > reach.y) {
            grid.Query(bi, visit);
            continue;
        }
        for (std::uint32_t j : grid.oversize()) visit(j);
        for (std::uint32_t j : grid.CellAt(bi.center())) visit(j);
    }
}

// The smaller group is gridded; every member of the larger one asks it. The boxes in the cell are
// sifted without branches (whether a box overlaps is a coin toss the predictor loses), and the ones
// left go on to the narrow phase.
void PhysicsWorld::PairsBetween(Group& small, const Group& large) {
    Vector2 maxHalf;
    Vector2 reach = large.Reach(maxHalf);
    // Small cells: the grid is asked once per member of the larger group, and kept while it holds still.
    HashGrid& grid = small.cross.For(small.boxes, reach, 0.25f);
    const Bounds2D* boxes = small.boxes.data();
    std::size_t n = large.boxes.size();
    // The largest member within reach, hence all (the same halves), and no oversized box: each member
    // looks in one cell only, and room for the fullest cell for every member is made up front.
    std::size_t most = candidateCount_ + n * grid.fullestCell();
    if (maxHalf.x <= reach.x && maxHalf.y <= reach.y && grid.oversize().empty() &&
        most <= std::max<std::size_t>(1024, 16 * (candidateCount_ + n))) {
        const Bounds2D* qs = large.boxes.data();
        std::size_t kept = candidateCount_;
        // Each member reads its cell's first F entries, padded, keeping those of its cell: no loop
        // to leave after a varying count (most cells hold one or two); a fuller cell goes on after.
        auto fixed = [&]<std::uint32_t F>() {
            Candidate* out = CandidateRoom(candidateCount_ + n * std::max(F, grid.fullestCell()));
            for (std::size_t i = 0; i < n; ++i) {
                const Bounds2D q = qs[i];
                std::uint32_t count;
                const std::uint32_t* cell = grid.PaddedCellUnder(q, count);
                const HashGrid::Near near = HashGrid::NearOf(q);
                for (std::uint32_t k = 0; k < F; ++k) {
                    const std::uint32_t j = cell[k];
                    out[kept] = {std::uint32_t(i), j};
                    kept += static_cast<std::size_t>((k < count) & HashGrid::Meets(near, boxes[j]));
                }
                for (std::uint32_t k = F; k < count; ++k) {
                    const std::uint32_t j = cell[k];
                    out[kept] = {std::uint32_t(i), j};
                    kept += HashGrid::Meets(near, boxes[j]);
                }
            }
        };
        static_assert(HashGrid::kPad >= kFixedEntries);
        if (grid.fullestCell() == 1) fixed.template operator()<1>();
        else fixed.template operator()<kFixedEntries>();
        candidateCount_ = kept;
        return;
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        const Bounds2D& q = large.boxes[i];
        Vector2 half = q.extents();
        if (half.x > reach.x || half.y > reach.y) {
            grid.Query(q, [&](std::uint32_t j) {
                if (q.Intersects(boxes[j])) AddCandidate(i, j);
            });
            continue;
        }
        for (std::uint32_t j : grid.oversize())
            if (q.Intersects(boxes[j])) AddCandidate(i, j);
        std::span<const std::uint32_t> cell = grid.CellAt(q.center());
        Candidate* out = CandidateRoom(candidateCount_ + cell.size());
        std::size_t kept = candidateCount_;
        for (std::uint32_t j : cell) {
            out[kept] = {i, j};
            kept += q.Intersects(boxes[j]);
        }
        candidateCount_ = kept;
    }
}

void PhysicsWorld::Report() {
    exits_.clear();
    collisions_.clear();
    std::size_t keep = 0;
    std::uint8_t stayHeard = 0;  // some stay has a side that handles it
    for (std::size_t k = 0, n = contacts_.size(); k < n; ++k) {
        const Contact& c = contacts_[k];
        if (c.dead) continue;
        if (c.ending || c.stamp != step_) {
            if (c.trigger) exits_.push_back({c.ca, c.cb, c.a, c.b});
            continue;
        }
        stayHeard |= c.handled & (c.trigger ? kTriggerStay : 0);
        contacts_[keep++] = c;
    }
    contacts_.resize(keep);
    std::size_t stays = keep;
    SortFresh();
    for (const Fresh& f : fresh_) {
        Contact c;
        c.ca = proxies_[f.a].collider;
        c.cb = proxies_[f.b].collider;
        c.a = f.a;
        c.b = f.b;
        c.stamp = step_;
        c.trigger = f.trigger;
        contacts_.push_back(c);
        if (!f.trigger) collisions_.push_back(Shape2D::Contact(MemberOf(f.a).shape, MemberOf(f.b).shape));
    }
    fresh_.clear();
    Relink();

    // Exits, then stays in the order the contacts began, then the new ones. Callbacks cannot change
    // these lists; a collider torn down meanwhile (a scene loaded from a callback) is skipped.
    dispatching_ = true;
    // Until a collider torn down from a callback starts another round, a stay neither side handles
    // is passed over without reading the colliders.
    const std::uint32_t pass = pass_;
    for (std::size_t i = 0; i < exits_.size(); ++i)
        if (exits_[i].a && exits_[i].b)
            Send(EventKind::Exit, *exits_[i].a, exits_[i].slotA, *exits_[i].b, exits_[i].slotB);
    std::size_t collision = 0;
    // No stay to send unless a side handles one, or a torn-down collider started another round.
    for (std::size_t k = stayHeard || pass_ != pass ? 0 : stays, n = contacts_.size(); k < n; ++k) {
        const Contact& c = contacts_[k];
        bool fresh = k >= stays;
        const ContactPoint2D* point = fresh && !c.trigger ? &collisions_[collision++] : nullptr;
        if (c.dead) continue;
        if (c.trigger) {
            if (fresh) Send(EventKind::Enter, *c.ca, c.a, *c.cb, c.b);
            else if ((c.handled & kTriggerStay) || pass_ != pass) Send(EventKind::Stay, *c.ca, c.a, *c.cb, c.b);
        } else if (fresh) Send(EventKind::CollisionEnter, *c.ca, c.a, *c.cb, c.b, point);
    }
    dispatching_ = false;
}

// By key, least significant byte first. A byte no key sets needs no pass, nor does the lower half
// when the pairs came in its order (a stable pass over sorted keys keeps them as they are): the
// larger layer's members ask in slot order, so the lower half is often sorted already.
void PhysicsWorld::SortFresh() {
    if (fresh_.size() < 1024) {
        std::sort(fresh_.begin(), fresh_.end(), [](const Fresh& x, const Fresh& y) { return x.key < y.key; });
        return;
    }
    std::uint32_t loBits = 0, hiBits = 0, last = 0;
    bool lowSorted = true;
    for (const Fresh& f : fresh_) {
        std::uint32_t low = std::uint32_t(f.key);
        hiBits |= std::uint32_t(f.key >> 32);
        loBits |= low;
        lowSorted &= low >= last;
        last = low;
    }
    if (lowSorted) loBits = 0;
    RadixSort(fresh_, freshSpare_, std::uint64_t(hiBits) << 32 | loBits, [](const Fresh& f) { return f.key; });
}

void PhysicsWorld::Relink() {
    std::fill_n(links_.begin(), used_, Links{});
    for (std::uint32_t k = 0, n = std::uint32_t(contacts_.size()); k < n; ++k) {
        Contact& c = contacts_[k];
        Links& la = links_[c.a];
        c.nextA = la.head;
        la.head = k;
        ++la.degree;
        Links& lb = links_[c.b];
        c.nextB = lb.head;
        lb.head = k;
        ++lb.degree;
    }
}

void PhysicsWorld::SendTo(EventKind kind, Collider2D& self, Collider2D& other, const ContactPoint2D* contact,
                          bool first) {
    for (std::size_t i = 0; i < self.listeners_.size(); ++i) {
        Behaviour* b = self.listeners_[i];
        if (!b->isActiveAndEnabled()) continue;
        if (!b->Handles(kEventBits[int(kind)])) continue;
        switch (kind) {
            case EventKind::Enter: engine_.Guard(b, "OnTriggerEnter2D", [&] { b->OnTriggerEnter2D(other); }); break;
            case EventKind::Stay: engine_.Guard(b, "OnTriggerStay2D", [&] { b->OnTriggerStay2D(other); }); break;
            case EventKind::Exit: engine_.Guard(b, "OnTriggerExit2D", [&] { b->OnTriggerExit2D(other); }); break;
            case EventKind::CollisionEnter: {
                Collision2D col{&other, &self, &other.gameObject(), contact->point,
                                first ? -contact->normal : contact->normal};
                engine_.Guard(b, "OnCollisionEnter2D", [&] { b->OnCollisionEnter2D(col); });
                break;
            }
        }
    }
}

// ---- queries ----------------------------------------------------------------------------------

bool PhysicsWorld::Queryable(Proxy& p, int layerMask) {
    if (!p.collider || !p.state.live || !p.collider->isActiveAndEnabled()) return false;
    if (!(LayerBit(p.object->layer) & std::uint32_t(layerMask))) return false;
    return UpdateShape(p);
}

RaycastHit2D PhysicsWorld::CastRay(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                   std::vector<RaycastHit2D>* all) {
    RaycastHit2D best;
    std::uint32_t bestId = 0;
    float len = direction.magnitude();
    if (!Finite(origin) || !Finite(direction) || !(len > 0)) return best;
    Vector2 d = direction / len;
    float maxD = distance >= 0 ? distance : 0;  // NaN too
    for (std::uint32_t slot = 0; slot < used_; ++slot) {
        Proxy& p = proxies_[slot];
        if (!Queryable(p, layerMask)) continue;
        float t = 0;
        Vector2 n;
        if (!p.shape.Raycast(origin, d, maxD, t, n)) continue;
        RaycastHit2D h{p.collider, origin + d * t, n, t, std::isfinite(maxD) && maxD > 0 ? t / maxD : 0.0f};
        if (all) {
            all->push_back(h);
        } else if (!best || t < best.distance || (t == best.distance && p.id < bestId)) {
            best = h;
            bestId = p.id;
        }
    }
    if (all)
        std::sort(all->begin(), all->end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
            if (x.distance != y.distance) return x.distance < y.distance;
            return x.collider->colliderId() < y.collider->colliderId();
        });
    return best;
}

Collider2D* PhysicsWorld::FindOverlap(const Shape2D& probe, int layerMask) {
    Collider2D* found = nullptr;
    if (!Finite(probe.center) || !std::isfinite(probe.radius)) return found;
    for (std::uint32_t slot = 0; slot < used_; ++slot) {
        Proxy& p = proxies_[slot];
        if (!Queryable(p, layerMask) || !Shape2D::Overlap(p.shape, probe)) continue;
        if (!found || p.id < found->colliderId()) found = p.collider;
    }
    return found;
}

}  // namespace engine
