/*
 * Reads a body's type and constraints from JSON, and ties the body to its transform and the
 * physics world. Enabling adds the body to the world; from then until it is removed, field changes
 * are reported there. Sync caches the placement together with the transform's version, and the
 * getters use that cache only while the version still matches.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Texts.h"

namespace engine {

namespace {

struct Named {
    const char* name;
    int value;
};
constexpr Named kBodyTypes[] = {{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}};
constexpr Named kConstraints[] = {{"None", 0},           {"FreezePositionX", 1}, {"FreezePositionY", 2},
                                  {"FreezePosition", 3}, {"FreezeRotation", 4},  {"FreezeAll", 7}};

// Numbers are range-checked as 64-bit before narrowing, so a huge value can't wrap into range. A
// number needs no table entry: 5 passes for constraints although no name has it. Names must match
// exactly, case included.
template <std::size_t N>
int ReadNamed(const nlohmann::json& j, const Named (&names)[N], int maxValue, const char* error, LoadContext& ctx) {
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v < 0 || v > maxValue) ctx.Fail(error);
        return int(v);
    }
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        for (const Named& n : names)
            if (s == n.name) return n.value;
    }
    ctx.Fail(error);
}

}  // namespace

void FieldCodec<RigidbodyType2D>::Read(const nlohmann::json& j, RigidbodyType2D& v, LoadContext& ctx) {
    v = RigidbodyType2D(ReadNamed(j, kBodyTypes, 2, PhysicsTexts::kBadBodyType, ctx));
}

void FieldCodec<RigidbodyConstraints2D>::Read(const nlohmann::json& j, RigidbodyConstraints2D& v, LoadContext& ctx) {
    if (!j.is_array()) {
        v = RigidbodyConstraints2D(ReadNamed(j, kConstraints, 7, PhysicsTexts::kBadConstraint, ctx));
        return;
    }
    // Entries are or-ed together: ["FreezePositionX", "FreezeRotation"] gives 1 | 4 = 5. Repeats
    // change nothing, and an empty list leaves 0, which is None.
    int flags = 0;
    for (std::size_t i = 0; i < j.size(); ++i) {
        LoadContext::Scope s(ctx, std::to_string(i));
        flags |= ReadNamed(j[i], kConstraints, 7, PhysicsTexts::kBadConstraint, ctx);
    }
    v = RigidbodyConstraints2D(flags);
}

void Rigidbody2D::OnEnable() {
    // The transform may have moved while the body was disabled, so the cached placement must not
    // be used.
    synced_ = false;
    if (!world_) world_ = &Physics2D::Get().world();  // lives as long as the engine
    world_->AddBody(*this);
}

void Rigidbody2D::FieldChanged() {
    if (world_ && index_ != kNoIndex) world_->BodyChanged(*this);
}

void Rigidbody2D::OnDisable() {
    if (world_ && index_ != kNoIndex) world_->RemoveBody(*this);
}

void Rigidbody2D::Sync() {
    const Transform& t = transform();
    // Without a parent, local and world placement are the same.
    if (!t.parent()) {
        position_ = t.localPosition().xy();
        rotation_ = t.localRotation();
    } else {
        position_ = t.position().xy();
        rotation_ = t.rotation();
    }
    syncedVersion_ = t.version();
    synced_ = true;
}

Vector2 Rigidbody2D::position() const {
    const Transform& t = transform();
    if (synced_ && t.version() == syncedVersion_) return position_;
    return t.parent() ? t.position().xy() : t.localPosition().xy();
}

void Rigidbody2D::SetPosition(Vector2 p) {
    Transform& t = transform();
    // Physics is flat, so the transform keeps its own z.
    if (!t.parent()) t.SetLocalPosition({p.x, p.y, t.localPosition().z});
    else t.SetPosition({p.x, p.y, t.position().z});
}

float Rigidbody2D::rotation() const {
    const Transform& t = transform();
    if (synced_ && t.version() == syncedVersion_) return rotation_;
    return t.rotation();
}

void Rigidbody2D::SetRotation(float degrees) { transform().SetRotation(degrees); }

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (bodyType != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        // An impulse of 2 on mass 4 adds 0.5 at once; SafeMass keeps a zero mass from dividing by
        // zero.
        velocity += force / SafeMass();
    } else {
        force_ += force;
        // force_ is a plain member, unlike the Marked fields, so the change has to be reported by
        // hand.
        FieldChanged();
    }
}

}  // namespace engine
