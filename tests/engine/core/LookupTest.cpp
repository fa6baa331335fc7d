// Lookups by class and the frame's lists by class, against what dynamic_cast and a walk of every
// behaviour in creation order would give.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Probe.h"
#include "engine/time/Engine.h"

using namespace engine;

namespace {

struct Plain : Behaviour {};
struct Base : Behaviour {};
struct Derived : Base {};
struct Leaf final : Derived {};
struct Hittable {  // not a component: found through the component that carries it
    virtual ~Hittable() = default;
    virtual int Hit() = 0;
};
struct Target : Behaviour, Hittable {
    int Hit() override { return 7; }
};

// A chain of classes, each deriving from the one before, and as many unrelated ones.
template <int N>
struct Rung : Rung<N - 1> {};
template <>
struct Rung<0> : Behaviour {};
template <int N>
struct Stranger : Behaviour {};

struct Lookup : ::testing::Test {
    Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
};

// Each lookup on two objects with the same components: the first asks the classes, the second
// reads what they answered.
TEST_F(Lookup, BaseClassesFindTheFirstDerivedInListOrder) {
    for (int round = 0; round < 2; ++round) {
        GameObject& go = engine.CreateGameObject("o");
        Plain& plain = go.AddComponent<Plain>();
        Derived& derived = go.AddComponent<Derived>();
        Base& base = go.AddComponent<Base>();
        Leaf& leaf = go.AddComponent<Leaf>();
        Target& target = go.AddComponent<Target>();
        SCOPED_TRACE(round);
        EXPECT_EQ(go.GetComponent<Component>(), &go.transform());
        EXPECT_EQ(go.GetComponent<Behaviour>(), &plain);
        EXPECT_EQ(go.GetComponent<Base>(), &derived);
        EXPECT_EQ(go.GetComponent<Derived>(), &derived);
        EXPECT_EQ(go.GetComponent<Leaf>(), &leaf);
        EXPECT_EQ(go.GetComponent<const Base>(), &derived);
        EXPECT_EQ(go.GetComponents<Base>(), (std::vector<Base*>{&derived, &base, &leaf}));
        EXPECT_EQ(go.GetComponents<Derived>(), (std::vector<Derived*>{&derived, &leaf}));
        ASSERT_EQ(go.GetComponent<Hittable>(), static_cast<Hittable*>(&target));
        EXPECT_EQ(go.GetComponent<Hittable>()->Hit(), 7);
        EXPECT_EQ(leaf.As<Base>(), static_cast<Base*>(&leaf));
        EXPECT_EQ(plain.As<Base>(), nullptr);
        // Gone from lookups as soon as it is destroyed.
        engine.Destroy(derived);
        EXPECT_EQ(go.GetComponent<Base>(), &base);
        EXPECT_EQ(go.GetComponent<Derived>(), &leaf);
        engine.Tick(0.02f);
    }
}

// The object's own Transform answers the lookups of its class and its bases, first, and no other.
// A class asked about more bases than it keeps answers in place still answers each as before.
TEST_F(Lookup, AClassAskedAboutManyBasesAnswersEachRight) {
    auto ask = [](GameObject& go) {
        auto in = [&](auto... found) { return std::vector<bool>{(found != nullptr)...}; };
        return [&]<int... N>(std::integer_sequence<int, N...>) {
            std::vector<bool> rungs = in(go.GetComponent<Rung<N>>()...);
            std::vector<bool> strangers = in(go.GetComponent<Stranger<N>>()...);
            rungs.insert(rungs.end(), strangers.begin(), strangers.end());
            return rungs;
        }
        (std::make_integer_sequence<int, 12>{});
    };
    std::vector<bool> expected(24, false);
    std::fill(expected.begin(), expected.begin() + 12, true);
    for (int round = 0; round < 2; ++round) {
        GameObject& go = engine.CreateGameObject("o");
        go.AddComponent<Rung<11>>();
        EXPECT_EQ(ask(go), expected) << "round " << round;
    }
}

TEST_F(Lookup, TheObjectsTransformAnswersItsOwnClassesOnly) {
    GameObject& go = engine.CreateGameObject("o");
    Plain& plain = go.AddComponent<Plain>();
    Target& target = go.AddComponent<Target>();
    Component* own = &go.transform();
    EXPECT_EQ(go.GetComponent<Transform>(), own);
    EXPECT_EQ(go.GetComponent<const Transform>(), own);
    EXPECT_EQ(go.GetComponent<Component>(), own);
    EXPECT_EQ(go.GetComponent<Object>(), own);
    EXPECT_EQ(go.GetComponents<Transform>(), (std::vector<Transform*>{&go.transform()}));
    EXPECT_EQ(go.GetComponents<Component>(), (std::vector<Component*>{own, &plain, &target}));
    EXPECT_EQ(go.GetComponents<Behaviour>(), (std::vector<Behaviour*>{&plain, &target}));
    EXPECT_EQ(go.GetComponent<Hittable>(), static_cast<Hittable*>(&target));
    std::vector<Component*> each;
    go.ForEachComponent<Component>([&](Component& c) { each.push_back(&c); });
    EXPECT_EQ(each, (std::vector<Component*>{own, &plain, &target}));
    int transforms = 0;
    go.ForEachComponent<Transform>([&](Transform& t) { transforms += &t == &go.transform(); });
    EXPECT_EQ(transforms, 1);
}

struct Other : Probe {};
struct Thrower : Probe {
    void Update() override { throw std::runtime_error("no"); }
};

// Behaviours of several classes, interleaved: each pass calls them in creation order, runs of one
// class included; a failing one logs its line and the rest go on; one made not live mid-pass is
// skipped from there.
TEST_F(ProbeTest, PassesKeepCreationOrderAcrossClasses) {
    GameObject& go = engine.CreateGameObject("o");
    Add(go, "a");
    Probe& b = go.AddComponent<Other>();
    b.journal = &journal;
    b.id = "b";
    Add(go, "c");
    Probe& t = go.AddComponent<Thrower>();
    t.journal = &journal;
    t.id = "t";
    Add(go, "d");
    Probe& e = go.AddComponent<Other>();
    e.journal = &journal;
    e.id = "e";
    engine.Tick(0.02f);
    journal.Take();
    engine.Tick(0.02f);
    EXPECT_EQ(journal.Take(),
              (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "t.FixedUpdate",
                                        "d.FixedUpdate", "e.FixedUpdate", "a.Update", "b.Update", "c.Update",
                                        "d.Update", "e.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate",
                                        "t.LateUpdate", "d.LateUpdate", "e.LateUpdate"}));
    const auto& lines = engine.log().lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Error in Thrower.Update on 'o': no");
}

struct Stopper : Behaviour {
    Behaviour* next = nullptr;
    void Update() override { next->SetEnabled(false); }
};

TEST_F(ProbeTest, OneDisabledByTheOneBeforeItIsSkippedInThatPass) {
    GameObject& go = engine.CreateGameObject("o");
    Stopper& s = go.AddComponent<Stopper>();
    Probe& p = Add(go, "p");
    Add(go, "q");
    s.next = &p;
    engine.Tick(0.02f);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"p.Start", "q.Start", "p.FixedUpdate", "q.FixedUpdate",
                                                        "p.OnDisable", "q.Update", "q.LateUpdate"}));
}

// The world's placements grow as objects come and are reused as they go; each transform keeps its
// own, and a reused one starts as a new transform does.
TEST_F(Lookup, PlacementsSurviveGrowthAndReuse) {
    GameObject& root = engine.CreateGameObject("root");
    root.transform().SetLocalPosition({1, 0, 0});
    std::vector<Transform*> kids;
    for (int i = 0; i < 3000; ++i) {
        GameObject& k = engine.CreateGameObject("k", &root.transform());
        k.transform().SetLocalPosition({0, float(i), 0});
        EXPECT_EQ(k.transform().position(), Vector3(1, float(i), 0));  // placed before the table grows on
        kids.push_back(&k.transform());
    }
    root.transform().SetLocalRotation(90);
    for (int i : {0, 1, 1500, 2999}) {
        EXPECT_NEAR(kids[size_t(i)]->position().x, 1 - float(i), 1e-3f);
        EXPECT_NEAR(kids[size_t(i)]->position().y, 0, 1e-3f);
    }
    const std::uint32_t handle = kids[7]->handle();
    engine.Destroy(kids[7]->gameObject());
    engine.Tick(0.02f);
    GameObject& fresh = engine.CreateGameObject("fresh");
    EXPECT_EQ(fresh.transform().handle(), handle);
    EXPECT_EQ(fresh.transform().position(), Vector3(0, 0, 0));
    EXPECT_EQ(fresh.transform().rotation(), 0);
    EXPECT_EQ(fresh.transform().lossyScale(), Vector3(1, 1, 1));
    EXPECT_EQ(fresh.transform().version(), 0u);
    EXPECT_NEAR(kids[8]->position().x, -7, 1e-3f);
}

}  // namespace
