#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
struct TypeInfo;

// A part of a GameObject. Engine components (colliders, renderers) hook the first four callbacks.
class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    // Kept on the component: behaviour code reaches its transform without loading the object.
    Transform& transform() const { return *transform_; }
    const TypeInfo* type() const { return type_; }
    std::string_view typeName() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and on an object active in hierarchy, and not destroyed.
    bool isActiveAndEnabled() const { return live_; }

    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    Transform* transform_ = nullptr;  // owner_'s, which never changes
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool waiting_ = false;  // a behaviour yet to start, off the start passes until it is live
};

// Which callbacks a behaviour class overrides; only those are put on the frame's call lists.
enum CallbackMask : std::uint8_t {
    kStart = 1, kFixedUpdate = 2, kUpdate = 4, kLateUpdate = 8,
    kTriggerEnter = 16, kTriggerStay = 32, kTriggerExit = 64, kCollisionEnter = 128,
};

// A component with game logic: the frame callbacks, contacts, calls by name and routines.
class Behaviour : public Component {
public:
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    // The primary pointer went down on this object's collider, is held after that, went up again.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}

    // Calls by name run in game time and keep running while the object is inactive.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

    // Routines run to their first wait at once and stop when the object is deactivated.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    bool hasStarted() const { return started_; }
    // Whether the class overrides a callback of CallbackMask; contact dispatch skips the rest.
    bool Handles(std::uint8_t callback) const { return callbacks_ & callback; }

private:
    friend class World;
    std::uint64_t startOrder_ = 0;  // when it was added: Start runs in this order
    bool started_ = false;
    std::uint8_t callbacks_ = 0;
};

template <class T>
constexpr std::uint8_t CallbacksOf() {
    std::uint8_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::Start), void (Behaviour::*)()>) m |= kStart;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) m |= kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) m |= kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) m |= kLateUpdate;
    using Contact = void (Behaviour::*)(Collider2D&);
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter2D), Contact>) m |= kTriggerEnter;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay2D), Contact>) m |= kTriggerStay;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit2D), Contact>) m |= kTriggerExit;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter2D), void (Behaviour::*)(const Collision2D&)>)
        m |= kCollisionEnter;
    return m;
}

}  // namespace engine
