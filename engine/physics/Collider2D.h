#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Marked.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// A box or circle on an object, with or without a rigid body. Its layer is its object's layer.
// It takes part in contacts and queries while it is enabled on an active object.
class Collider2D : public Component {
public:
    Marked<bool, Collider2D> isTrigger{this, false};
    Marked<Vector2, Collider2D> offset{this};  // in the object's local space: turned and scaled with it

    // The nearest enabled Rigidbody2D on this object or an ancestor, or null.
    Rigidbody2D* attachedRigidbody() const;
    // The world box around the shape as the transform stands now.
    Bounds2D bounds() const;
    // The shape placed in the world as the transform stands now.
    Shape2D worldShape() const;
    // A number given when the collider first takes part; contact callbacks are ordered by it.
    std::uint32_t colliderId() const { return id_; }

    // Its designer fields tell physics when they are assigned, so a step reads them only then.
    void FieldChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(Reflection<Collider2D>& r) {
        r.field("isTrigger", &Collider2D::isTrigger).field("offset", &Collider2D::offset);
    }

protected:
    // Room for the usual few listeners up front: a pooled copy's first contact then costs no
    // allocation in the middle of a battle.
    explicit Collider2D(Shape2D::Kind kind) : kind_(kind) { listeners_.reserve(4); }
    // The derived class's size (two floats) or radius (one), set once its field exists.
    void SetDimensions(const float* dims) { dims_ = dims; }

private:
    friend class PhysicsWorld;
    static constexpr std::uint32_t kNoProxy = 0xffffffffu;

    // The behaviours on this object, rebuilt when its component list has changed; checked once per
    // physics step, so a behaviour added during a step's callbacks hears from the next step on.
    std::span<Behaviour* const> Listeners(std::uint32_t pass) {
        Check(pass);
        return listeners_;
    }
    // The contact callbacks (CallbackMask bits) that some listener overrides.
    std::uint8_t Handled(std::uint32_t pass) {
        Check(pass);
        return handled_;
    }
    // Components are only ever appended, and removed at the end of a frame; the object counts both.
    // A step that found the list current in this pass noted so on the proxy (beside the step).
    void Check(std::uint32_t pass);
    void Relist();
    // A root's world placement is its local one; reading that avoids rebuilding its matrix.
    static void ReadPlacement(const Transform& t, Vector2& position, float& rotation, Vector2& scale) {
        if (!t.parent()) {
            position = t.localPosition().xy();
            rotation = t.localRotation();
            scale = t.localScale().xy();
        } else {
            ReadWorldPlacement(t, position, rotation, scale);
        }
    }
    // Out of line: a caller placing roots keeps no registers for its calls.
    static void ReadWorldPlacement(const Transform& t, Vector2& position, float& rotation, Vector2& scale);
    // Box: full size; circle: radius in x.
    Vector2 dimensions() const {
        return kind_ == Shape2D::Kind::Box ? Vector2{dims_[0], dims_[1]} : Vector2{dims_[0], 0};
    }

    Shape2D::Kind kind_;
    const float* dims_ = nullptr;
    std::uint32_t id_ = 0;
    std::uint32_t proxy_ = kNoProxy;
    PhysicsWorld* world_ = nullptr;
    std::vector<Behaviour*> listeners_;
    std::uint8_t handled_ = 0;
    std::uint32_t listenedPass_ = 0;
    std::uint32_t listenedVersion_ = 0;  // the object's componentsVersion() when listed
};

}  // namespace engine
