/*
 * Pins down how game objects, their components and their transforms behave together: searches by
 * name, path, tag and type, the order of siblings, activation passed down from parents,
 * destruction, and seeded random numbers. Each test gets a fresh engine from the fixture, and the
 * static calls such as `GameObject::Find` and `Random::Range` act on that engine without being
 * handed it. Tests that care about callbacks attach a probe writing to the journal and compare the
 * exact sequence. Much of what is checked is timing: which effects show at once and which wait for
 * a tick.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/time/Engine.h"

using namespace engine;

namespace {

struct Marker : Behaviour {
    int value = 0;
};
// Not added to any object, so that a search for it has to come back empty.
struct OtherMarker : Behaviour {};

struct ObjectModel : ::testing::Test {
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
};

TEST_F(ObjectModel, FindSeesActiveObjectsInCreationOrder) {
    GameObject& a = engine.CreateGameObject("enemy");
    a.tag = "Enemy";
    GameObject& b = engine.CreateGameObject("enemy");
    b.tag = "Enemy";
    GameObject& root = engine.CreateGameObject("Canvas");
    GameObject& bar = engine.CreateGameObject("HP", &root.transform());
    engine.CreateGameObject("Fill", &bar.transform());

    // Both objects share name and tag, so the one created first wins; once it is inactive the
    // second one answers.
    EXPECT_EQ(GameObject::Find("enemy"), &a);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), &a);
    a.SetActive(false);
    EXPECT_EQ(GameObject::Find("enemy"), &b);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), std::vector<GameObject*>{&b});
    EXPECT_EQ(GameObject::Find("Canvas/HP/Fill")->name, "Fill");
    EXPECT_EQ(GameObject::Find("Canvas/Nope"), nullptr);
    // Only the middle object is switched off, yet "Fill" below it can no longer be found, either
    // by path or by its bare name.
    bar.SetActive(false);
    EXPECT_EQ(GameObject::Find("Canvas/HP/Fill"), nullptr);
    EXPECT_EQ(GameObject::Find("Fill"), nullptr);
}

TEST_F(ObjectModel, FindByTypeSkipsInactive) {
    GameObject& a = engine.CreateGameObject("a");
    auto& ma = a.AddComponent<Marker>();
    GameObject& b = engine.CreateGameObject("b");
    auto& mb = b.AddComponent<Marker>();
    EXPECT_EQ(engine.FindObjectOfType<Marker>(), &ma);
    a.SetActive(false);
    EXPECT_EQ(engine.FindObjectOfType<Marker>(), &mb);
    EXPECT_EQ(engine.FindObjectOfType<OtherMarker>(), nullptr);
}

TEST_F(ObjectModel, ComponentLookupInChildrenAndParent) {
    GameObject& root = engine.CreateGameObject("root");
    GameObject& c0 = engine.CreateGameObject("c0", &root.transform());
    GameObject& c1 = engine.CreateGameObject("c1", &root.transform());
    auto& m1 = c1.AddComponent<Marker>();
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &m1);
    // The search starts at the component's own object: it gives the transform of `c1`, not that of
    // `root`.
    EXPECT_EQ(m1.GetComponentInParent<Transform>(), &c1.transform());
    c1.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &m1);
    auto& m0 = c0.AddComponent<Marker>();
    // The result follows the order of the children, not the order of adding: `m1` was added first,
    // but `c0` comes before `c1`.
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{&m0, &m1}));
    engine::Destroy(m0);
    EXPECT_EQ(c0.GetComponent<Marker>(), nullptr) << "a removed component is not found any more";
}

TEST_F(ObjectModel, SiblingOrderAndReparenting) {
    GameObject& root = engine.CreateGameObject("root");
    GameObject& a = engine.CreateGameObject("a", &root.transform());
    GameObject& b = engine.CreateGameObject("b", &root.transform());
    GameObject& c = engine.CreateGameObject("c", &root.transform());
    EXPECT_EQ(&root.transform().GetChild(0), &a.transform());
    // The children go from a, b, c to b, c, a here, and to c, b, a once `c` is moved to index 0.
    // Index 3 is then one past the end and throws.
    a.transform().SetAsLastSibling();
    EXPECT_EQ(&root.transform().GetChild(0), &b.transform());
    EXPECT_EQ(a.transform().GetSiblingIndex(), 2);
    c.transform().SetSiblingIndex(0);
    EXPECT_EQ(root.transform().GetChild(0).gameObject().name, "c");
    EXPECT_THROW(root.transform().GetChild(3), std::out_of_range);
    engine::Destroy(b);
    EXPECT_EQ(root.transform().childCount(), 2) << "a destroyed child leaves its parent at once";

    GameObject& other = engine.CreateGameObject("other");
    other.SetActive(false);
    auto& m = a.AddComponent<Marker>();
    // `a` and `m` were not switched off themselves; they count as inactive because the new parent
    // is.
    a.transform().SetParent(&other.transform());
    EXPECT_FALSE(a.activeInHierarchy());
    EXPECT_FALSE(m.isActiveAndEnabled());
    // `a` is already a child of `other`, so this would close a loop in the hierarchy and has to be
    // refused.
    EXPECT_THROW(other.transform().SetParent(&a.transform()), std::invalid_argument);
}

TEST_F(ObjectModel, DestroyingAParentDestroysTheSubtree) {
    GameObject& root = engine.CreateGameObject("root");
    GameObject& kid = engine.CreateGameObject("kid", &root.transform());
    auto& p = kid.AddComponent<Probe>();
    // Set only after `AddComponent`, so callbacks made while the component is being added are not
    // recorded.
    p.journal = &journal;
    p.id = "kid";
    ObjectRef<GameObject> kidRef = &kid;
    engine::Destroy(root);
    // The reference reads as null before any tick has run, while the journal and the object count
    // are checked after one.
    EXPECT_EQ(kidRef, nullptr);
    engine.Tick(0.02f);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"kid.OnDisable", "kid.OnDestroy"}));
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(ObjectModel, DestroyWithDelayRunsInGameTime) {
    GameObject& go = engine.CreateGameObject("later");
    ObjectRef<GameObject> ref = &go;
    engine::Destroy(go, 0.1f);
    // Still there after four frames and gone after the fifth, which fits a delay of 0.1 s at 0.02
    // s a frame.
    engine.Run(4);
    EXPECT_NE(ref, nullptr);
    engine.Run(1);
    EXPECT_EQ(ref, nullptr);
}

TEST_F(ObjectModel, DisabledComponentGetsNoUpdates) {
    GameObject& go = engine.CreateGameObject("x");
    auto& p = go.AddComponent<Probe>();
    p.journal = &journal;
    p.SetEnabled(false);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"p.OnDisable"}));
    engine.Tick(0.02f);
    EXPECT_TRUE(journal.Take().empty());
    // `Start` was held back while the probe was disabled, so it comes now, after `OnEnable` and
    // before the first updates.
    p.SetEnabled(true);
    engine.Tick(0.02f);
    EXPECT_EQ(journal.Take(),
              (std::vector<std::string>{"p.OnEnable", "p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
}

TEST_F(ObjectModel, SeededRandomIsRepeatableAndRespectsBounds) {
    engine.random().Seed(42);
    std::vector<float> first;
    for (int i = 0; i < 100; ++i) first.push_back(Random::Range(-0.2f, 0.2f));
    engine.random().Seed(42);
    // Compared exactly, without a tolerance, since the same seed must give the very same floats.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(-0.2f, 0.2f), first[size_t(i)]);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer form leaves out its upper bound, so this gives 1 to 5, whereas the float
        // form below may reach its own.
        int v = Random::Range(1, 6);
        EXPECT_GE(v, 1);
        EXPECT_LT(v, 6);
        sawLow |= v == 1;
        float f = Random::Range(2.0f, 3.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 3.0f);
        EXPECT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
    }
    EXPECT_TRUE(sawLow);
    // An empty integer range still advances the generator.
    engine.random().Seed(7);
    // Uses up one draw although the result can only be 3, so `afterEmpty` is the second number of
    // the sequence. The second run discards one `value()` to reach the same place.
    Random::Range(3, 3);
    float afterEmpty = Random::value();
    engine.random().Seed(7);
    Random::value();
    EXPECT_EQ(Random::value(), afterEmpty);
}

}  // namespace

namespace {

TEST_F(ObjectModel, InstanceIsCachedUntilDestroyed) {
    GameObject& a = engine.CreateGameObject("a");
    auto& first = a.AddComponent<Marker>();
    EXPECT_EQ(engine.Instance<Marker>(), &first);
    auto& second = engine.CreateGameObject("b").AddComponent<Marker>();
    // Destroying the object has to invalidate the cached component too; otherwise the next call
    // would return `first`.
    engine::Destroy(a);
    EXPECT_EQ(engine.Instance<Marker>(), &second) << "a destroyed instance is found again";
    engine.SetInstance<Marker>(nullptr);
    // `second` is still alive, so null here shows that this call reads the cache without
    // searching.
    EXPECT_EQ(engine.CachedInstance<Marker>(), nullptr);
}

}  // namespace
