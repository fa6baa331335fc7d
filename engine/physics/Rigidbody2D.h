#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Marked.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

class PhysicsWorld;

// Dynamic bodies feel gravity and forces; kinematic ones move by their velocity only; static ones
// stay where their transform puts them.
enum class RigidbodyType2D : std::uint8_t { Dynamic = 0, Kinematic = 1, Static = 2 };

enum class ForceMode2D : std::uint8_t { Force, Impulse };

enum class RigidbodyConstraints2D : std::uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return RigidbodyConstraints2D(std::uint8_t(a) | std::uint8_t(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (std::uint8_t(set) & std::uint8_t(flag)) == std::uint8_t(flag);
}

// Data may name the body type ("Static") or give its number.
template <>
struct FieldCodec<RigidbodyType2D> {
    static void Read(const nlohmann::json& j, RigidbodyType2D& v, LoadContext& ctx);
};
// A name ("FreezeRotation"), a list of names, or the flags as a number.
template <>
struct FieldCodec<RigidbodyConstraints2D> {
    static void Read(const nlohmann::json& j, RigidbodyConstraints2D& v, LoadContext& ctx);
};

// A body moved in every fixed step by semi-implicit Euler in single-precision floats:
//   v += (gravity * gravityScale + force / mass) * dt;  v *= 1 / (1 + dt * drag) when drag > 0;
//   p += v * dt;  rotation += angularVelocity * dt.
// Frozen axes have their velocity zeroed first. The transform is the truth: a body reads its
// transform again whenever other code has moved it, and writes its new placement back.
class Rigidbody2D : public Component {
public:
    Marked<RigidbodyType2D, Rigidbody2D> bodyType{this, RigidbodyType2D::Dynamic};
    Marked<Vector2, Rigidbody2D> velocity{this};
    Marked<float, Rigidbody2D> angularVelocity{this, 0};  // degrees per second, counter-clockwise
    Marked<float, Rigidbody2D> gravityScale{this, 1};
    Marked<float, Rigidbody2D> mass{this, 1};  // below 0.0001 counts as 0.0001
    Marked<float, Rigidbody2D> drag{this, 0};
    Marked<RigidbodyConstraints2D, Rigidbody2D> constraints{this, RigidbodyConstraints2D::None};

    Vector2 position() const;
    void SetPosition(Vector2 p);  // moves the transform at once
    float rotation() const;       // world z angle in degrees
    void SetRotation(float degrees);

    // A force acts over the next step (dynamic bodies only); an impulse changes the velocity now.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    // Its designer fields tell physics when they are assigned, so a step reads them only then.
    void FieldChanged();

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Reflection<Rigidbody2D>& r) {
        r.field("bodyType", &Rigidbody2D::bodyType)
            .field("velocity", &Rigidbody2D::velocity)
            .field("angularVelocity", &Rigidbody2D::angularVelocity)
            .field("gravityScale", &Rigidbody2D::gravityScale)
            .field("mass", &Rigidbody2D::mass)
            .field("drag", &Rigidbody2D::drag)
            .field("constraints", &Rigidbody2D::constraints);
    }

private:
    friend class PhysicsWorld;
    static constexpr std::uint32_t kNoIndex = 0xffffffffu;

    // False when it turned the transform; otherwise at most its position changed. Defined beside
    // the step, which calls it for every body and wants it inlined.
    bool Integrate(float dt, Vector2 gravity);
    float SafeMass() const { return mass.value_ >= 0.0001f ? mass.value_ : 0.0001f; }
    void Sync();
    // Physics moving the body: nothing to tell itself.
    void SetVelocityQuietly(Vector2 v) { velocity.value_ = v; }

    PhysicsWorld* world_ = nullptr;
    std::uint32_t index_ = kNoIndex;
    std::uint32_t syncedVersion_ = 0;
    bool synced_ = false;
    Vector2 position_{};
    float rotation_ = 0;
    Vector2 force_{};
};

}  // namespace engine
