#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ErrorCounts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/TagIndex.h"

namespace engine {

// Game time as the frame sees it; the engine's clock writes it, Time reads it.
struct Clock {
    double time = 0;  // game time, scaled
    double unscaledTime = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 0.333f;
    int frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

class World;
namespace detail {
// The current world of this thread: read inline, as the static-style calls (Time::deltaTime and
// their kin) ask for it hundreds of thousands of times a run.
extern thread_local constinit World* currentWorld;
[[noreturn]] void ThrowNoWorld();
struct WorldHooks;
}  // namespace detail

// The objects of the running scene and their lifecycle. The engine (engine/time) derives from it
// and adds the frame, calls by name and routines. One world is current at a time.
class World {
public:
    World();
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() {  // throws if none
        if (World* w = detail::currentWorld) return *w;
        detail::ThrowNoWorld();
    }
    static World* CurrentOrNull() { return detail::currentWorld; }
    void MakeCurrent();

    // `components`: room made for that many beside the transform (a copy of a template knows).
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr, std::size_t components = 0);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    virtual void DestroyAfter(Object& object, float delay) = 0;

    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    // The live objects with a tag, in creation order, without a copy: valid until an object is
    // activated, deactivated, retagged or destroyed. The empty tag lists nothing here.
    std::span<GameObject* const> ObjectsWithTag(std::string_view tag) const {
        const TagList* list = tags_.Find(tag);
        return list ? std::span<GameObject* const>(list->live) : std::span<GameObject* const>();
    }
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& go : objects_)
            if (go && go->IsAlive() && go->activeInHierarchy())
                if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (const auto& go : objects_)
            if (go && go->IsAlive() && go->activeInHierarchy())
                for (T* t : go->GetComponents<T>()) out.push_back(t);
        return out;
    }
    // The per-engine "class-wide instance" of a component class: the one set by SetInstance, or
    // else the first active one found, cached until it is destroyed. Finding none is remembered
    // too, until a component of the class is added to an active object or its object becomes
    // active in hierarchy.
    template <class T>
    T* Instance() {
        ObjectRef<Component>& ref = instances_[TypeIdOf<T>()];
        if (Component* c = ref.get()) return static_cast<T*>(c);
        if (IsAbsent(TypeIdOf<T>())) return nullptr;
        T* found = FindObjectOfType<T>();
        ref = found;
        if (!found) NoteAbsent(TypeIdOf<T>(), [](Component& c) { return c.As<T>() != nullptr; });
        return found;
    }
    template <class T>
    T* CachedInstance() const {
        auto it = instances_.find(TypeIdOf<T>());
        return it == instances_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    void SetInstance(T* instance) {
        instances_[TypeIdOf<T>()] = static_cast<Component*>(instance);
    }
    std::vector<GameObject*> RootObjects() const;
    std::size_t objectCount() const { return liveObjects_; }
    // Counts the calls of Destroy that took something live away: a destroyed component stops being
    // live at once, with no callback until the frame ends, so services that keep copies ask this.
    std::uint32_t destroyCount() const { return destroyCount_; }

    // While building a scene or template, components get no callbacks; EndBuild wakes the objects
    // in creation order (Awake, OnEnable).
    void BeginBuild() { ++building_; }
    void EndBuild(const std::vector<GameObject*>& built, bool wake);

    Registry& registry() { return registry_; }
    Log& log() { return log_; }
    ErrorCounts& errorCounts() { return errorCounts_; }
    RandomGenerator& random() { return random_; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }

    // Runs one callback; an exception ends it with one log line and the frame goes on.
    template <class F>
    void Guard(const Component* c, const char* what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogFailure(c, what, e.what());
        } catch (...) {
            LogFailure(c, what, "unknown error");
        }
    }
    void LogFailure(const Component* c, std::string_view what, std::string_view message);

    bool IsLive(std::uint32_t slot, std::uint32_t gen) const { return slot < gens_.size() && gens_[slot] == gen; }

    // Calls by name and routines, provided by the engine.
    virtual void ScheduleCall(Behaviour& b, std::string_view method, double delay, double rate) = 0;
    virtual void CancelCalls(Behaviour& b, std::optional<std::string_view> method) = 0;
    virtual bool HasCalls(const Behaviour& b, std::optional<std::string_view> method) const = 0;
    virtual RoutineId StartRoutine(Behaviour& b, Routine r) = 0;
    virtual void StopRoutine(Behaviour& b, RoutineId id) = 0;
    virtual void StopRoutines(Behaviour& b) = 0;

protected:
    // The frame's passes over the callback lists, in the order the engine calls them. They stay
    // here because the world owns the lists and keeps them right as objects change; the engine's
    // Tick (engine/time) owns the clock and decides when each pass runs.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroyed();
    void DestroyAll();  // every object, with callbacks, at once
    // Every object but those under the roots kept, with callbacks, at once.
    void DestroyAllBut(std::span<GameObject* const> kept);

    ComponentStore store_;       // before objects_: it outlives every component
    TagIndex tags_;              // and the tag lists every object's tag points into
    TransformTable transforms_;  // and so does this, every transform
    std::vector<ComponentStore::Ptr<GameObject>> objects_;

private:
    // The hooks the object model calls, through engine/core/internal/WorldHooks.h.
    friend struct detail::WorldHooks;
    void Attach(GameObject& go, ComponentPtr c, const ComponentClass& kind);
    void SetActive(GameObject& go, bool active);
    void SetEnabled(Component& c, bool enabled);
    void OnParentChanged(GameObject& go);
    void Retag(GameObject& go, std::string_view tag);
    int RootIndexOf(const GameObject& go) const;
    std::uint64_t NextOrder() { return ++order_; }

    void Register(Object& o);
    void Retire(Object& o);
    void Refresh(Component& c);
    void Propagate(GameObject& go, bool active);
    void MarkDestroyed(GameObject& go, std::vector<Component*>& wasLive);
    void Compact();
    void PushStart(Behaviour& b);
    void Enlist(Behaviour& b);
    static std::vector<FrameEntry>::iterator FirstFrom(std::vector<FrameEntry>& list, std::uint64_t order);
    void NoteIdle(const Component& c);
    void CountMember(const Component& c, int change);
    bool IsAbsent(TypeId asked) const;
    void NoteAbsent(TypeId asked, bool (*is)(Component&));
    void Appeared(Component& c);
    struct CallList;
    void RunPass(CallList& list, const char* what);
    static bool StartsLater(const Behaviour* a, const Behaviour* b) { return a->startOrder_ > b->startOrder_; }

    // One Destroy call; the components it took out of play are wasLive[first, last) of its batch.
    struct PendingDestroy {
        GameObject* object = nullptr;    // a whole object tree
        Component* component = nullptr;  // or one component
        std::size_t first = 0, last = 0;
    };
    // The destroy calls of one flush pass; kept between frames so their storage is reused.
    struct DestroyBatch {
        std::vector<PendingDestroy> calls;
        std::vector<Component*> wasLive;
        void clear() {
            calls.clear();
            wasLive.clear();
        }
    };

    World* previous_ = nullptr;
    std::unordered_map<TypeId, ObjectRef<Component>> instances_;
    // The classes Instance last found none of; the version moves whenever the list changes.
    struct AbsentClass {
        TypeId asked;
        bool (*is)(Component&);
    };
    std::vector<AbsentClass> absent_;
    std::uint32_t absentVersion_ = 1;
    std::uint64_t objectsMade_ = 0;
    Registry registry_;
    Log log_;
    ErrorCounts errorCounts_;
    RandomGenerator random_;
    Clock clock_;
    std::vector<std::uint32_t> gens_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Behaviour*> starts_;  // a heap, the earliest added on top
    std::vector<Behaviour*> startsKeep_;
    // A frame callback's list: the behaviours that run it (live and started), in the order they
    // were added, and those that went idle or were destroyed since the frame's last compaction.
    // The pools' idle copies stay off it, so a pass reads only the behaviours it runs.
    struct CallList {
        static constexpr std::uint64_t kNoneIdle = ~std::uint64_t(0);
        std::vector<FrameEntry> entries;
        std::size_t* cursor = nullptr;       // the index of the pass walking the list
        std::uint64_t idleFrom = kNoneIdle;  // the add order of the earliest that went idle
        std::size_t members = 0;             // behaviours alive whose class has the call
    };
    CallList lists_[3];                 // FixedUpdate, Update, LateUpdate
    std::vector<GameObject*> thinned_;  // objects that lost a component this frame
    bool objectsGone_ = false;
    DestroyBatch pending_, flushing_;
    std::vector<Component*> dying_;  // the components of the call being flushed
    std::size_t liveObjects_ = 0;
    int building_ = 0;
    bool needsCompact_ = false;
    std::uint64_t order_ = 0;
    std::uint32_t destroyCount_ = 0;
};

}  // namespace engine
