#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeId.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider2D;
struct Collision2D;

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

    // This component as a T, or null: what dynamic_cast gives, without walking the class tree
    // for a component class (its own class is one compare, a base class is asked once per class).
    template <class T>
    T* As() {
        using U = std::remove_cv_t<T>;
        if constexpr (std::is_same_v<U, Component>) {
            return this;
        } else if constexpr (std::is_base_of_v<Component, U>) {
            if (type_->id == TypeIdOf<U>()) return static_cast<T*>(this);
            if constexpr (std::is_final_v<U>) return nullptr;
            else
                return type_->Derives(TypeIdOf<U>(), [this] { return dynamic_cast<U*>(this) != nullptr; })
                           ? static_cast<T*>(this)
                           : nullptr;
        } else {
            return dynamic_cast<T*>(this);
        }
    }
    template <class T>
    const T* As() const {
        return const_cast<Component*>(this)->As<const T>();
    }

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
    friend class Behaviour;
    // The flags first: they fill the tail of Object's last word, so a component is 48 bytes and a
    // behaviour with two fields of its own one cache line.
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool waiting_ = false;  // a behaviour yet to start, off the start passes until it is live
    bool behaviour_ = false;
    bool started_ = false;        // a behaviour's
    std::uint8_t callbacks_ = 0;  // a behaviour's CallbackMask
    GameObject* owner_ = nullptr;
    Transform* transform_ = nullptr;  // owner_'s, which never changes
    const TypeInfo* type_ = nullptr;
};

// Which callbacks a behaviour class overrides; only those are put on the frame's call lists.
enum CallbackMask : std::uint8_t {
    kStart = 1,
    kFixedUpdate = 2,
    kUpdate = 4,
    kLateUpdate = 8,
    kTriggerEnter = 16,
    kTriggerStay = 32,
    kTriggerExit = 64,
    kCollisionEnter = 128,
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

struct FrameEntry;
// Runs one callback of one class for list[at] and the entries after it of the same class, each
// guarded, and leaves `at` after the last. The loop knows the class, so the callback is a direct
// call (often inlined) instead of a virtual one per behaviour. `at` is the pass's own index: the
// world moves it when a callback makes a behaviour before it live.
using FrameCall = void (*)(World& world, const std::vector<FrameEntry>& list, std::size_t& at, const char* what);
// A behaviour on a frame callback's list.
struct FrameEntry {
    Behaviour* behaviour;
    FrameCall call;
};

namespace detail {
void CallbackFailed(World& world, const Component& c, const char* what, const char* message);
// Brings in the line of the component's transform that a move reads and writes (beside Transform).
template <class C>
void FetchMoveLine(const C& c);
// How far ahead an Update pass fetches: the hardware does not run that far ahead on transforms,
// which lie a block apart.
inline constexpr std::size_t kFetchAhead = 16;

template <class T, std::uint8_t Callback>
void RunCallbacks(World& world, const std::vector<FrameEntry>& list, std::size_t& at, const char* what) {
    const FrameCall self = list[at].call;
    do {
        // Update is where behaviours move their transform.
        if constexpr (Callback == kUpdate)
            if (at + kFetchAhead < list.size()) FetchMoveLine(*list[at + kFetchAhead].behaviour);
        Behaviour* b = list[at].behaviour;  // the list may grow (and move) in a callback
        // Every one on the list has started; one that went idle in this frame keeps its entry
        // until the frame ends.
        if (b->isActiveAndEnabled()) {
            try {
                // Qualified: T is the object's own class, so this is the final overrider, called
                // directly (a member pointer would still dispatch).
                T& t = static_cast<T&>(*b);
                if constexpr (Callback == kFixedUpdate) t.T::FixedUpdate();
                else if constexpr (Callback == kUpdate) t.T::Update();
                else t.T::LateUpdate();
            } catch (const std::exception& e) {
                CallbackFailed(world, *b, what, e.what());
            } catch (...) {
                CallbackFailed(world, *b, what, "unknown error");
            }
        }
    } while (++at < list.size() && list[at].call == self);
}
}  // namespace detail

// What the object model knows of a component class, made at compile time by AddComponent.
struct ComponentClass {
    TypeId id;
    const std::type_info& type;
    bool behaviour;
    std::uint8_t callbacks;                     // CallbackMask
    FrameCall fixedUpdate, update, lateUpdate;  // null where the class keeps Behaviour's
};

template <class T>
const ComponentClass& ClassOf() {
    static constexpr ComponentClass c = [] {
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            constexpr std::uint8_t m = CallbacksOf<T>();
            FrameCall fixed = nullptr, update = nullptr, late = nullptr;
            if constexpr ((m & kFixedUpdate) != 0) fixed = &detail::RunCallbacks<T, kFixedUpdate>;
            if constexpr ((m & kUpdate) != 0) update = &detail::RunCallbacks<T, kUpdate>;
            if constexpr ((m & kLateUpdate) != 0) late = &detail::RunCallbacks<T, kLateUpdate>;
            return ComponentClass{TypeIdOf<T>(), typeid(T), true, m, fixed, update, late};
        } else {
            return ComponentClass{TypeIdOf<T>(), typeid(T), false, 0, nullptr, nullptr, nullptr};
        }
    }();
    return c;
}

}  // namespace engine
