#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { Self, World };

// The world placement of every transform of a world, derived lazily, in one packed array indexed by
// the transform's handle: code that reads where many objects are (physics) walks an array.
class TransformTable {
public:
    struct Placement {                                     // 48 bytes
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // columns (a,b) and (c,d)
        float z = 0, rot = 0, sx = 1, sy = 1, sz = 1;
        std::uint32_t version = ~0u;  // the transform's version it was derived at
    };

    TransformTable() = default;
    TransformTable(const TransformTable&) = delete;
    TransformTable& operator=(const TransformTable&) = delete;

    std::uint32_t Acquire();
    void Release(std::uint32_t handle);
    Placement& placement(std::uint32_t handle) { return placements_[handle]; }
    std::size_t size() const { return placements_.size() - free_.size(); }

private:
    std::vector<Placement> placements_;
    std::vector<std::uint32_t> free_;
};

// Position, z rotation (degrees, counter-clockwise) and scale, relative to the parent.
// World values are derived lazily and cached until this or an ancestor changes, in the world's
// TransformTable. The transform is part of its object's block: two cache lines, the second holding
// all that a move reads and writes (the local values, the version, whether there are children).
class alignas(64) Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 localPosition() const { return local_.position; }
    void SetLocalPosition(Vector3 p) {
        local_.position = p;
        MarkDirty();
    }
    float localRotation() const { return local_.rotation; }
    void SetLocalRotation(float degrees) {
        local_.rotation = degrees;
        MarkDirty();
    }
    Vector3 localScale() const { return local_.scale; }
    void SetLocalScale(Vector3 s) {
        local_.scale = s;
        MarkDirty();
    }

    // A root's world values are its local ones: reading them places nothing.
    Vector3 position() const { return parent_ ? PlacedPosition() : local_.position; }
    void SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }
    float rotation() const { return parent_ ? world().rot : local_.rotation; }  // world z angle in degrees
    float eulerZ() const;                                                       // world z angle normalised to [0, 360)
    float localEulerZ() const;                                                  // local z angle normalised to [0, 360)
    void SetRotation(float degrees) { SetLocalRotation(parent_ ? degrees - parent_->rotation() : degrees); }
    Vector3 lossyScale() const;
    Vector2 up() const {  // local +y turned by the world rotation
        float cs, sn;
        Turn(cs, sn);
        return {-sn, cs};
    }
    Vector2 right() const;
    void SetUp(Vector2 direction);

    // A root moved in world space, or in self space with the turn it kept (at any scale: the turn is
    // the angle's alone), moves from its local values without placing itself: a mover moves every
    // step, so its placement is stale each time, and whoever reads it next places it anyway.
    void Translate(Vector3 delta, Space space = Space::Self) {
        if (!parent_) {
            if (space == Space::World) {
                SetLocalPosition(local_.position + delta);
                return;
            }
            const Placement& cached = table_->placement(handle_);
            if (TurnKept(cached)) {
                Vector2 d = Turned(cached.a, cached.b, {delta.x, delta.y});
                SetLocalPosition(local_.position + Vector3{d.x, d.y, delta.z});
                return;
            }
        }
        TranslatePlaced(delta, space);
    }
    void Rotate(float degrees);
    void RotateAround(Vector3 point, float degrees);
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector2 TransformDirection(Vector2 local) const;

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return int(children_.size()); }
    Transform& GetChild(int index) const;  // throws std::out_of_range
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* Find(std::string_view path) const;  // "A/B/C" among descendants
    bool IsChildOf(const Transform& other) const;
    Transform& root();
    const std::vector<Transform*>& children() const { return children_; }

    // Bumps whenever the world placement of this transform may have changed.
    std::uint32_t version() const { return local_.version; }
    // Its records' index in the world's TransformTable, for code that walks many transforms.
    std::uint32_t handle() const { return handle_; }

private:
    friend class World;
    template <class C>
    friend void detail::FetchMoveLine(const C& c);
    using Placement = TransformTable::Placement;
    struct Local {  // 32 bytes
        Vector3 position{};
        float rotation = 0;
        Vector3 scale{1, 1, 1};
        std::uint32_t version = 0;
    };
    void MarkDirty() {
        ++local_.version;
        if (hasChildren_) MarkChildrenDirty();
    }
    void MarkChildrenDirty();
    const Placement& world() const {
        const Placement& w = table_->placement(handle_);
        return w.version == local_.version ? w : Place();
    }
    const Placement& Place() const;
    // A root whose angle is, bit for bit, the one it was last placed at, then at x scale 1: the
    // cached a and b are that angle's cosine and sine, stale or not.
    bool TurnKept(const Placement& cached) const {
        return !parent_ && turnKept_ &&
               std::bit_cast<std::uint32_t>(cached.rot) == std::bit_cast<std::uint32_t>(local_.rotation);
    }
    void TurnOf(const Placement& w, float& cs, float& sn) const;  // the cosine and sine of w's angle
    // The cosine and sine of the world angle; a root that kept its turn reads it without placing.
    void Turn(float& cs, float& sn) const {
        const Placement& cached = table_->placement(handle_);
        if (TurnKept(cached)) {
            cs = cached.a;
            sn = cached.b;
            return;
        }
        TurnOf(world(), cs, sn);
    }
    Vector3 PlacedPosition() const;
    static Vector2 Turned(float cs, float sn, Vector2 v) { return {cs * v.x - sn * v.y, sn * v.x + cs * v.y}; }
    void TranslatePlaced(Vector3 delta, Space space);
    void Bind(TransformTable& table);
    void AddChild(Transform& child);
    void DetachFromParent();

    // First line, after the component: what only a change of the tree or a world read needs.
    Transform* parent_ = nullptr;
    TransformTable* table_ = nullptr;
    // Second line.
    alignas(64) Local local_;
    std::uint32_t handle_ = 0;
    bool hasChildren_ = false;
    mutable bool turnKept_ = false;  // the cached placement's a and b are its angle's cosine and sine
    std::vector<Transform*> children_;
};

namespace detail {
template <class C>
void FetchMoveLine(const C& c) {
    __builtin_prefetch(&c.transform().local_, 1);
}
}  // namespace detail

}  // namespace engine
