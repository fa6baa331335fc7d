#include <gtest/gtest.h>

#include <cstdint>

#include "Probe.h"
#include "engine/core/internal/WorldHooks.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

using namespace engine;

namespace {

using Reused = ProbeTest;

// Counts its callbacks from its construction on, so a reused block is seen to hold a new object.
class Fresh : public Behaviour {
public:
    int value = 7;
    int awakes = 0, enables = 0, starts = 0, updates = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void Start() override { ++starts; }
    void Update() override { ++updates; }
};

#if defined(__SANITIZE_ADDRESS__)
// A pooled block is not freed, so the sanitizer is told: touching a destroyed component or object
// after its frame is caught as if its memory had gone back to the heap.
TEST_F(Reused, AFreedBlockReadsAsFreedMemoryUntilItIsTakenAgain) {
    GameObject& go = engine.CreateGameObject("host");
    Probe& probe = Add(go, "probe");
    engine.Tick(0.02f);
    void* objectBlock = &go;
    void* probeBlock = &probe;
    EXPECT_FALSE(__asan_address_is_poisoned(objectBlock));
    engine.Destroy(go);
    engine.Tick(0.02f);
    EXPECT_TRUE(__asan_address_is_poisoned(objectBlock));
    EXPECT_TRUE(__asan_address_is_poisoned(probeBlock));
    GameObject& again = engine.CreateGameObject("again");
    Probe& next = Add(again, "next");
    ASSERT_EQ(static_cast<void*>(&again), objectBlock);
    ASSERT_EQ(static_cast<void*>(&next), probeBlock);
    EXPECT_FALSE(__asan_address_is_poisoned(objectBlock));
    EXPECT_FALSE(__asan_address_is_poisoned(probeBlock));
}
#endif

TEST_F(Reused, ComponentInAFreedBlockIsANewComponent) {
    GameObject& go = engine.CreateGameObject("shot");
    for (bool wholeObject : {false, true}) {
        GameObject& host = wholeObject ? engine.CreateGameObject("host") : go;
        Probe& old = Add(host, "old");
        old.gameObject().AddComponent<Fresh>().value = 99;
        engine.Tick(0.02f);
        const void* oldBlock = &old;
        ObjectRef<Probe> oldRef = &old;
        if (wholeObject) engine.Destroy(host);
        else {
            engine.Destroy(old);
            engine.Destroy(*go.GetComponent<Fresh>());
        }
        engine.Tick(0.02f);
        ASSERT_EQ(detail::WorldHooks::componentStore(engine).kept(typeid(Probe)), 1u);
        journal.Take();

        Probe& next = Add(go, "next");
        Fresh& fresh = go.AddComponent<Fresh>();
        ASSERT_EQ(static_cast<const void*>(&next), oldBlock) << "the freed block is taken again";
        EXPECT_EQ(detail::WorldHooks::componentStore(engine).kept(typeid(Probe)), 0u);
        EXPECT_EQ(oldRef, nullptr);
        EXPECT_EQ(oldRef.get(), nullptr);
        EXPECT_THROW(oldRef->IsEnabled(), MissingObject);
        EXPECT_NE(ObjectRef<Probe>(&next), nullptr);
        EXPECT_EQ(fresh.value, 7);
        EXPECT_EQ(fresh.awakes, 1);
        EXPECT_EQ(fresh.enables, 1);
        EXPECT_EQ(fresh.starts + fresh.updates, 0);
        EXPECT_FALSE(next.hasStarted());
        EXPECT_EQ(go.GetComponent<Probe>(), &next);
        // The new one lives a whole life of its own: Start before its first step, and none of the
        // old one's callbacks.
        engine.Tick(0.02f);
        EXPECT_EQ(journal.Take(),
                  (std::vector<std::string>{"next.Start", "next.FixedUpdate", "next.Update", "next.LateUpdate"}));
        EXPECT_EQ(fresh.starts, 1);
        EXPECT_EQ(fresh.updates, 1);
        engine.Destroy(next);
        engine.Destroy(fresh);
        engine.Tick(0.02f);
        EXPECT_EQ(journal.Take(), (std::vector<std::string>{"next.OnDisable", "next.OnDestroy"}));
    }
}

// Behaviours gone from the middle and the end of the callback lists in one frame, then from the
// head in the next, while a new one takes a freed block: the rest keep their order and the new
// one joins once, at the end.
TEST_F(Reused, LossesAnywhereInTheCallbackListsLeaveTheRestInOrder) {
    GameObject& go = engine.CreateGameObject("host");
    std::vector<Probe*> probes;
    for (const char* id : {"a", "b", "c", "d", "e"}) probes.push_back(&Add(go, id));
    engine.Tick(0.02f);
    engine.Destroy(*probes[1]);
    engine.Destroy(*probes[4]);
    engine.Tick(0.02f);
    engine.Destroy(*probes[0]);
    Add(go, "f");
    engine.Tick(0.02f);
    journal.Take();
    engine.Tick(0.02f);
    EXPECT_EQ(journal.Take(),
              (std::vector<std::string>{"c.FixedUpdate", "d.FixedUpdate", "f.FixedUpdate", "c.Update", "d.Update",
                                        "f.Update", "c.LateUpdate", "d.LateUpdate", "f.LateUpdate"}));
}

TEST_F(Reused, ComponentAddedToAnInactiveObjectWakesOnActivation) {
    GameObject& go = engine.CreateGameObject("pooled");
    Add(go, "old");
    engine.Destroy(*go.GetComponent<Probe>());
    engine.Tick(0.02f);
    go.SetActive(false);
    journal.Take();
    Probe& next = Add(go, "next");
    engine.Tick(0.02f);
    EXPECT_TRUE(journal.Take().empty());
    go.SetActive(true);
    engine.Tick(0.02f);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"next.Awake", "next.OnEnable", "next.Start", "next.FixedUpdate",
                                                        "next.Update", "next.LateUpdate"}));
    (void)next;
}

// Each class keeps its own blocks: a block freed by one class is never handed to another.
struct alignas(64) Wide : Behaviour {
    std::uint8_t bytes[200] = {};
};

TEST_F(Reused, BlocksStayWithTheirClassAndAlignment) {
    GameObject& go = engine.CreateGameObject("a");
    Fresh& small = go.AddComponent<Fresh>();
    const void* smallBlock = &small;
    engine.Destroy(small);
    engine.Tick(0.02f);
    Wide& wide = go.AddComponent<Wide>();
    EXPECT_NE(static_cast<const void*>(&wide), smallBlock);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&wide) % 64, 0u);
    EXPECT_EQ(detail::WorldHooks::componentStore(engine).kept(typeid(Fresh)), 1u);
    engine.Destroy(wide);
    engine.Tick(0.02f);
    Wide& again = go.AddComponent<Wide>();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&again) % 64, 0u);
    EXPECT_EQ(again.bytes[199], 0);
}

// A constructor that throws leaves its block to the next one of its class.
struct Refuses : Behaviour {
    static inline bool refuse = true;
    Refuses() {
        if (refuse) throw std::runtime_error("no");
    }
};

TEST_F(Reused, ThrowingConstructorLosesNoBlock) {
    GameObject& go = engine.CreateGameObject("a");
    EXPECT_THROW(go.AddComponent<Refuses>(), std::runtime_error);
    EXPECT_EQ(detail::WorldHooks::componentStore(engine).kept(typeid(Refuses)), 1u);
    EXPECT_TRUE(go.components().size() == 1);  // only its transform
    Refuses::refuse = false;
    go.AddComponent<Refuses>();
    EXPECT_EQ(detail::WorldHooks::componentStore(engine).kept(typeid(Refuses)), 0u);
}

}  // namespace
