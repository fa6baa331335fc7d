#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { Self, World };

// Position, z rotation (degrees, counter-clockwise) and scale, relative to the parent.
// World values are derived lazily and cached until this or an ancestor changes.
class Transform : public Component {
public:
    Vector3 localPosition() const { return localPos_; }
    void SetLocalPosition(Vector3 p) { localPos_ = p; MarkDirty(); }
    float localRotation() const { return localRot_; }
    void SetLocalRotation(float degrees) { localRot_ = degrees; MarkDirty(); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; MarkDirty(); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    float rotation() const;       // world z angle in degrees
    float eulerZ() const;         // world z angle normalised to [0, 360)
    float localEulerZ() const;    // local z angle normalised to [0, 360)
    void SetRotation(float degrees);
    Vector3 lossyScale() const;
    Vector2 up() const;           // local +y turned by the world rotation
    Vector2 right() const;
    void SetUp(Vector2 direction);

    void Translate(Vector3 delta, Space space = Space::Self);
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
    std::uint32_t version() const { return version_; }

private:
    friend class World;
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // columns (a,b) and (c,d)
        float z = 0, rot = 0, sx = 1, sy = 1, sz = 1;
    };
    void MarkDirty() {
        ++version_;
        dirty_ = true;
        if (!children_.empty()) MarkChildrenDirty();
    }
    void MarkChildrenDirty();
    const Affine& world() const;
    void DetachFromParent();

    Vector3 localPos_{};
    float localRot_ = 0;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Affine world_{};
    mutable bool dirty_ = true;
    std::uint32_t version_ = 0;
};

}  // namespace engine
