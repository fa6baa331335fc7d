/*
 * Keeps the tree of transforms and derives world placements on demand. Changing a local value
 * bumps the version of the transform and of its descendants. A read of the placement compares that
 * version with the one stored in the TransformTable record and calls Place when they differ, which
 * asks the parent for its own placement first. Bind supplies the table and handle, so it has to
 * come before such a read.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/internal/WorldHooks.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

namespace {
float Normalise360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // Adding 360 to a tiny negative remainder such as -0.000001 rounds to 360 itself, which lies
    // outside the range, so it becomes 0.
    return r >= 360.0f ? 0.0f : r;
}
}  // namespace

static_assert(sizeof(TransformTable::Placement) == 48);
static_assert(sizeof(Transform) == 128, "two cache lines");

// A released record reads as freed memory to the address sanitizer until its handle is given
// again, as a pooled object's block does. The array grows only when no handle is free, so it never
// moves a poisoned record.
std::uint32_t TransformTable::Acquire() {
    if (free_.empty()) {
        placements_.emplace_back();
        return std::uint32_t(placements_.size() - 1);
    }
    std::uint32_t h = free_.back();
    free_.pop_back();
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(&placements_[h], sizeof(Placement));
#endif
    // The reset also restores version ~0u, which differs from a new transform's version 0, so the
    // first read places it.
    placements_[h] = Placement{};
    return h;
}

void TransformTable::Release(std::uint32_t handle) {
    // This runs from a destructor, where an escaping exception would end the program.
    try {
        free_.push_back(handle);
    } catch (...) {
        return;  // out of memory: the record stays unused until the table goes
    }
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(&placements_[handle], sizeof(Placement));
#endif
}

Transform::~Transform() {
    if (table_) table_->Release(handle_);
}

void Transform::Bind(TransformTable& table) {
    handle_ = table.Acquire();
    table_ = &table;
}

void Transform::AddChild(Transform& child) {
    child.parent_ = this;
    children_.push_back(&child);
    hasChildren_ = true;
}

void Transform::MarkChildrenDirty() {
    // MarkDirty comes back here for a child that has children, so the whole subtree is marked.
    for (Transform* c : children_) c->MarkDirty();
}

// A root whose angle has not changed since it was last placed at x scale 1 takes the cosine and
// sine from that placement: the same values, without computing them again.
const Transform::Placement& Transform::Place() const {
    const Local& loc = local_;
    Placement& cached = table_->placement(handle_);
    float cs, sn;
    if (TurnKept(cached)) {
        cs = cached.a;
        sn = cached.b;
    } else {
        float r = loc.rotation * Mathf::Deg2Rad;
        cs = std::cos(r);
        sn = std::sin(r);
    }
    // Set only after the test above, which needs the flag of the previous placement. At x scale 2,
    // a and b would hold twice the cosine and sine, so such a placement cannot be reused for its
    // turn.
    turnKept_ = !parent_ && loc.scale.x == 1.0f;
    Placement l;
    l.a = cs * loc.scale.x;
    l.b = sn * loc.scale.x;
    l.c = -sn * loc.scale.y;
    l.d = cs * loc.scale.y;
    l.tx = loc.position.x;
    l.ty = loc.position.y;
    l.z = loc.position.z;
    l.rot = loc.rotation;
    l.sx = loc.scale.x;
    l.sy = loc.scale.y;
    l.sz = loc.scale.z;
    Placement w = l;
    if (parent_) {
        // This may place the parent, which writes the parent's record but never grows the array,
        // so `cached` stays valid.
        const Placement& p = parent_->world();
        w.a = p.a * l.a + p.c * l.b;
        w.b = p.b * l.a + p.d * l.b;
        w.c = p.a * l.c + p.c * l.d;
        w.d = p.b * l.c + p.d * l.d;
        // A parent at (10, 0) turned 90 degrees at scale 1 has a=0, b=1, c=-1, d=0, so a child at
        // local (2, 0) lands at (10, 2).
        w.tx = p.a * l.tx + p.c * l.ty + p.tx;
        w.ty = p.b * l.tx + p.d * l.ty + p.ty;
        w.z = p.z + l.z * p.sz;
        // Angle and scale are combined apart from the matrix: angles 30 and 45 give 75, scales 2
        // and 3 give 6.
        w.rot = p.rot + l.rot;
        w.sx = p.sx * l.sx;
        w.sy = p.sy * l.sy;
        w.sz = p.sz * l.sz;
    }
    cached = w;
    // Until this stamp the record carries the default version, and the next read would place it
    // again.
    cached.version = loc.version;
    return cached;
}

Vector3 Transform::PlacedPosition() const {
    const Placement& w = world();
    return {w.tx, w.ty, w.z};
}

float Transform::eulerZ() const { return Normalise360(rotation()); }
float Transform::localEulerZ() const { return Normalise360(local_.rotation); }

Vector3 Transform::lossyScale() const {
    if (!parent_) return local_.scale;
    const Placement& w = world();
    return {w.sx, w.sy, w.sz};
}

// A root's placement already holds the cosine and sine of its angle, times its x scale: at scale 1
// they are the very values a fresh sin and cos would give.
void Transform::TurnOf(const Placement& w, float& cs, float& sn) const {
    if (!parent_ && w.sx == 1.0f) {
        cs = w.a;
        sn = w.b;
        return;
    }
    float r = w.rot * Mathf::Deg2Rad;
    cs = std::cos(r);
    sn = std::sin(r);
}

Vector2 Transform::right() const {
    float cs, sn;
    Turn(cs, sn);
    return {cs, sn};
}

void Transform::SetUp(Vector2 d) {
    // A zero vector has no direction, so the angle is kept.
    if (d.sqrMagnitude() == 0.0f) return;
    // The angle is measured from +y: d = (1, 0) gives atan2(-1, 0), which is -90 degrees and
    // points up() along +x.
    SetRotation(std::atan2(-d.x, d.y) * Mathf::Rad2Deg);
}

Vector2 Transform::TransformDirection(Vector2 v) const {
    float cs, sn;
    Turn(cs, sn);
    return Turned(cs, sn, v);
}

// One read of the placement serves the turn and the position.
void Transform::TranslatePlaced(Vector3 delta, Space space) {
    const Placement& w = world();
    if (space == Space::Self) {
        float cs, sn;
        TurnOf(w, cs, sn);
        Vector2 d = Turned(cs, sn, {delta.x, delta.y});
        delta = {d.x, d.y, delta.z};
    }
    SetPosition(Vector3{w.tx, w.ty, w.z} + delta);
}

void Transform::Rotate(float degrees) { SetLocalRotation(local_.rotation + degrees); }

void Transform::RotateAround(Vector3 point, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    Vector3 p = position() - point;
    // Turning (3, 1) by 90 degrees about (1, 1) takes the offset (2, 0) to (0, 2), giving (1, 3).
    // The world z is kept.
    SetPosition({point.x + cs * p.x - sn * p.y, point.y + sn * p.x + cs * p.y, position().z});
    Rotate(degrees);
}

Vector3 Transform::TransformPoint(Vector3 v) const {
    const Placement& w = world();
    return {w.a * v.x + w.c * v.y + w.tx, w.b * v.x + w.d * v.y + w.ty, w.z + v.z * w.sz};
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    const Placement& w = world();
    float det = w.a * w.d - w.b * w.c;
    // A scale of 0 on x or y flattens the plane and leaves nothing to invert.
    if (det == 0.0f) return {};
    float x = p.x - w.tx, y = p.y - w.ty;
    float lz = w.sz != 0.0f ? (p.z - w.z) / w.sz : 0.0f;
    return {(w.d * x - w.c * y) / det, (-w.b * x + w.a * y) / det, lz};
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // MarkDirty looks at this flag, not at the vector, so it has to follow every change in the
    // number of children.
    parent_->hasChildren_ = !sib.empty();
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Checked before anything changes, so a refused call leaves the tree intact. A cycle would
    // make root() loop forever.
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) throw std::invalid_argument("SetParent would make a cycle");
    // World values depend on the old parent, so they are read before detaching.
    Vector3 wp = position();
    float wr = rotation();
    Vector3 ws = lossyScale();
    DetachFromParent();
    if (parent) parent->AddChild(*this);
    if (worldPositionStays) {
        Local& loc = local_;
        if (parent_) {
            Vector3 ps = parent_->lossyScale();
            // A parent scale of 0 cannot be divided out; the world scale is then taken as the
            // local one.
            auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
            loc.scale = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
            // A world angle of 75 under a parent at 30 becomes a local angle of 45.
            loc.rotation = wr - parent_->rotation();
            loc.position = parent_->InverseTransformPoint(wp);
        } else {
            loc.scale = ws;
            loc.rotation = wr;
            loc.position = wp;
        }
    }
    // Needed even when the local values are kept, since the new parent changes the world
    // placement.
    MarkDirty();
    detail::WorldHooks::OnParentChanged(World::Current(), gameObject());
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size()))
        throw std::out_of_range("child " + std::to_string(index) + " of '" + gameObject().name + "' does not exist");
    return *children_[size_t(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return detail::WorldHooks::RootIndexOf(World::Current(), gameObject());
    auto& sib = parent_->children_;
    return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    // The order of roots is not held in a children_ list, so a root is left where it is.
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // Clamped after the removal, so the index counts the other siblings: with three of them, 1 <<
    // 30 becomes 3, the end.
    index = std::clamp(index, 0, int(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Walks down one name at a time. An empty path gives this transform itself, and a name with no
// match gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject().IsAlive() && c->gameObject().name == part) {
                // The first living child of that name is taken; a later namesake is not tried if
                // the rest of the path fails.
                next = c;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform& other) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* p = this; p; p = p->parent_)
        if (p == &other) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

}  // namespace engine
