#include <gtest/gtest.h>

#include <cctype>
#include <map>

#include "Probe.h"
#include "engine/time/Engine.h"

using namespace engine;

namespace {

struct Lifecycle : ProbeTest {
    Probe& Make(const std::string& id, Transform* parent = nullptr, bool active = true) {
        GameObject& go = engine.CreateGameObject(id, parent);
        go.SetActive(active);
        return Add(go, id);
    }
    // The ids of the probes whose Update ran in the next frame, in the order they ran.
    std::vector<std::string> UpdatesOfNextFrame() {
        journal.Take();
        engine.Tick(0.02f);
        std::vector<std::string> out;
        for (const std::string& line : journal.Take())
            if (line.ends_with(".Update")) out.push_back(line.substr(0, line.size() - 7));
        return out;
    }
};

// A probe that is built before the journal is attached would miss Awake; attach first.
class JournalledProbe : public Probe {
public:
    static Journal* sink;
    JournalledProbe() { journal = sink; }
};
Journal* JournalledProbe::sink = nullptr;

TEST_F(Lifecycle, FirstFrameOrder) {
    JournalledProbe::sink = &journal;
    GameObject& go = engine.CreateGameObject("a");
    go.AddComponent<JournalledProbe>().id = "a";
    // Awake and OnEnable come at once: the id is still the default then.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    engine.Tick(0.02f);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    engine.Destroy(go);
    engine.Tick(0.02f);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, CreatedInactiveWakesOnFirstActivation) {
    JournalledProbe::sink = &journal;
    GameObject& go = engine.CreateGameObject("b");
    go.SetActive(false);
    go.AddComponent<JournalledProbe>().id = "b";
    engine.Tick(0.02f);
    EXPECT_TRUE(journal.Take().empty());
    go.SetActive(true);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
    engine.Tick(0.02f);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"b.Start", "b.FixedUpdate", "b.Update", "b.LateUpdate"}));
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"b.OnDisable", "b.OnEnable"}));
    // Handing out an object that is already active calls nothing.
    go.SetActive(true);
    EXPECT_TRUE(journal.Take().empty());
}

// Adds a probe during its own Update; the new one may be configured before it starts.
class Spawner : public Behaviour {
public:
    Journal* journal = nullptr;
    bool done = false;
    void Update() override {
        if (done) return;
        done = true;
        Probe& p = gameObject().AddComponent<Probe>();
        p.journal = journal;
        p.id = "child";
        journal->Add("spawner", "added");
    }
};

TEST_F(Lifecycle, AddedDuringCallbackStartsBeforeItsFirstUpdate) {
    Spawner& s = engine.CreateGameObject("s").AddComponent<Spawner>();
    s.journal = &journal;
    engine.Tick(0.02f);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"spawner.added"}))
        << "a behaviour added in Update must not get LateUpdate before Start";
}

TEST_F(Lifecycle, AddedDuringCallbackGetsNoLateUpdateBeforeStart) {
    Spawner& s = engine.CreateGameObject("s").AddComponent<Spawner>();
    s.journal = &journal;
    engine.Tick(0.02f);
    journal.Take();
    engine.Tick(0.02f);
    EXPECT_EQ(journal.Take(),
              (std::vector<std::string>{"child.Start", "child.FixedUpdate", "child.Update", "child.LateUpdate"}));
}

// Activates another object as it starts.
class Activator : public Probe {
public:
    GameObject* target = nullptr;
    void Start() override {
        Probe::Start();
        target->SetActive(true);
    }
};

// Behaviours start in the order they were added, not the order they became live; one made live by
// a Start earlier in the pass than its own place starts in the next pass.
TEST_F(Lifecycle, StartsComeInTheOrderAddedWhateverTheActivationOrder) {
    Probe& a = Make("a", nullptr, false);
    Make("b");
    Probe& c = Make("c", nullptr, false);
    engine.Tick(0.02f);
    journal.Take();
    c.gameObject().SetActive(true);
    a.gameObject().SetActive(true);
    engine.clock().timeScale = 0;
    journal.Take();
    engine.Tick(0.02f);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"a.Start", "c.Start", "a.Update", "b.Update", "c.Update",
                                                        "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));

    for (bool activatorFirst : {true, false}) {
        std::vector<std::string> expected;
        GameObject* x = nullptr;
        auto makeX = [&] { x = &Make("x", nullptr, false).gameObject(); };
        if (!activatorFirst) makeX();
        GameObject& holder = engine.CreateGameObject("act");
        auto& act = holder.AddComponent<Activator>();
        act.journal = &journal;
        act.id = "act";
        if (activatorFirst) makeX();
        act.target = x;
        Make("y");
        journal.Take();
        engine.Tick(0.02f);
        std::vector<std::string> starts;
        for (const std::string& line : journal.Take())
            if (line.ends_with(".Start")) starts.push_back(line);
        if (activatorFirst) expected = {"act.Start", "x.Start", "y.Start"};
        else expected = {"act.Start", "y.Start", "x.Start"};
        EXPECT_EQ(starts, expected) << (activatorFirst ? "activator first" : "activator last");
        engine.Destroy(holder);
        engine.Destroy(*x);
        engine.Tick(0.02f);
    }
}

TEST_F(Lifecycle, DisabledParentKeepsChildAsleep) {
    Probe& parent = Make("parent");
    Probe& child = Make("child", &parent.transform());
    parent.gameObject().SetActive(false);
    journal.Take();
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    EXPECT_TRUE(child.gameObject().activeSelf());
    engine.Tick(0.02f);
    EXPECT_TRUE(journal.Take().empty());
    parent.gameObject().SetActive(true);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"parent.OnEnable", "child.OnEnable"}));
}

class SelfRemover : public Behaviour {
public:
    int updates = 0;
    bool destroyObject = false;
    void Update() override {
        ++updates;
        if (destroyObject) engine::Destroy(gameObject());
        else engine::Destroy(*this);
        // Still safe to touch ourselves after asking for removal.
        updates += 10;
    }
};

TEST_F(Lifecycle, RemovingSelfInsideOwnCallback) {
    for (bool whole : {false, true}) {
        GameObject& go = engine.CreateGameObject("r");
        auto& r = go.AddComponent<SelfRemover>();
        r.destroyObject = whole;
        ObjectRef<SelfRemover> ref = &r;
        ObjectRef<GameObject> goRef = &go;
        engine.Tick(0.02f);
        EXPECT_EQ(ref, nullptr);
        EXPECT_EQ(goRef == nullptr, whole);
        engine.Tick(0.02f);  // no second Update on freed memory
        if (!whole) {
            EXPECT_EQ(go.GetComponent<SelfRemover>(), nullptr);
        }
    }
}

TEST_F(Lifecycle, RefToDestroyedObject) {
    GameObject& go = engine.CreateGameObject("gone");
    ObjectRef<GameObject> ref = &go;
    ObjectRef<Transform> tref = &go.transform();
    EXPECT_TRUE(ref);
    engine.Destroy(go);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(tref, nullptr);
    EXPECT_THROW(ref->SetActive(true), MissingObject);
    engine.Tick(0.02f);
    // A new object may reuse the slot; the old reference must stay null.
    GameObject& other = engine.CreateGameObject("new");
    EXPECT_EQ(ref, nullptr);
    EXPECT_NE(ObjectRef<GameObject>(&other), nullptr);
}

class Thrower : public Behaviour {
public:
    int updates = 0;
    void Update() override {
        ++updates;
        throw MissingObject("boom");
    }
};

TEST_F(Lifecycle, GuardLogsOneLineAndTheFrameGoesOn) {
    auto& t = engine.CreateGameObject("thrower").AddComponent<Thrower>();
    Probe& p = Make("after");
    engine.Tick(0.02f);
    engine.Tick(0.02f);
    EXPECT_EQ(t.updates, 2);
    auto taken = journal.Take();
    EXPECT_EQ(std::count(taken.begin(), taken.end(), "after.Update"), 2);
    int lines = 0;
    for (const auto& l : engine.log().lines())
        if (l.find("Thrower.Update on 'thrower': boom") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 2);
    (void)p;
}

struct CountdownCase {
    float start;
    int steps;
};

class Countdown : public Behaviour {
public:
    float c = 0;
    int steps = 0;
    bool fired = false;
    void FixedUpdate() override {
        if (fired) return;
        ++steps;
        c -= 0.02f;
        if (c <= 0) fired = true;
    }
};

TEST_F(Lifecycle, FloatCountdownsTakeTheirStepCounts) {
    for (CountdownCase k : {CountdownCase{0.1f, 5}, {0.2f, 11}, {6.0f, 301}}) {
        auto& cd = engine.CreateGameObject("cd").AddComponent<Countdown>();
        cd.c = k.start;
        for (int i = 0; i < 400 && !cd.fired; ++i) engine.Tick(0.02f);
        EXPECT_EQ(cd.steps, k.steps) << "from " << k.start;
    }
}

TEST_F(Lifecycle, FixedStepsFollowTimeScale) {
    auto& cd = engine.CreateGameObject("cd").AddComponent<Countdown>();
    cd.c = 1000;
    struct {
        float scale;
        int frames;
        int steps;
    } cases[] = {{1, 10, 10}, {0.5f, 10, 5}, {0, 10, 0}, {2, 10, 20}};
    for (auto k : cases) {
        Time::SetTimeScale(k.scale);
        int before = cd.steps;
        engine.Run(k.frames, 0.02f);
        EXPECT_EQ(cd.steps - before, k.steps) << "scale " << k.scale;
    }
    Time::SetTimeScale(1);
    int before = cd.steps;
    engine.Tick(1.0f);  // a long frame is capped at a third of a second
    EXPECT_EQ(cd.steps - before, 16);
}

TEST_F(Lifecycle, UpdateRunsAtTimeScaleZeroWithZeroDelta) {
    struct DeltaReader : Behaviour {
        std::vector<float> seen;
        void Update() override { seen.push_back(Time::deltaTime()); }
    };
    auto& r = engine.CreateGameObject("d").AddComponent<DeltaReader>();
    Time::SetTimeScale(0);
    engine.Run(3);
    EXPECT_EQ(r.seen, (std::vector<float>{0, 0, 0}));
}

// Inside a fixed step deltaTime is the step's; outside it the frame's, scaled; fixedDeltaTime is
// the step everywhere.
TEST_F(Lifecycle, DeltaTimeIsTheFixedStepsInsideIt) {
    struct DeltaReader : Behaviour {
        std::vector<std::pair<float, float>> fixed, frame;  // deltaTime, fixedDeltaTime
        void FixedUpdate() override { fixed.emplace_back(Time::deltaTime(), Time::fixedDeltaTime()); }
        void Update() override { frame.emplace_back(Time::deltaTime(), Time::fixedDeltaTime()); }
    };
    auto& r = engine.CreateGameObject("d").AddComponent<DeltaReader>();
    Time::SetTimeScale(2);
    engine.Tick(0.02f);
    engine.Tick(0.03f);
    using P = std::pair<float, float>;
    EXPECT_EQ(r.fixed, (std::vector<P>(5, P{0.02f, 0.02f})));
    EXPECT_EQ(r.frame, (std::vector<P>{{0.04f, 0.02f}, {0.06f, 0.02f}}));
    EXPECT_EQ(Time::deltaTime(), 0.06f);
}

TEST(TimeWithoutEngine, Throws) {
    EXPECT_THROW(Time::deltaTime(), std::logic_error);
    EXPECT_THROW(Time::fixedDeltaTime(), std::logic_error);
}

}  // namespace

namespace engine_destroy {

// Destroys its target when it is disabled, from inside the flush.
class ChainDestroyer : public Probe {
public:
    GameObject* next = nullptr;
    void OnDisable() override {
        Probe::OnDisable();
        if (next) engine::Destroy(*next);
    }
};

}  // namespace engine_destroy

TEST_F(Lifecycle, DestroysOfOneFrameFlushInOrderFrameAfterFrame) {
    // Several calls in a frame, a subtree, a lone component and one destroyed from a callback of
    // the flush: each frame the same callbacks in call order, with nothing left over from the last.
    for (int round = 0; round < 3; ++round) {
        Probe& a = Make("a");
        Probe& parent = Make("parent");
        Make("child", &parent.transform());
        Probe& lone = Make("lone");
        GameObject& loneObject = lone.gameObject();
        GameObject& tail = engine.CreateGameObject("tail");
        Add(tail, "tail");
        auto& chain = a.gameObject().AddComponent<engine_destroy::ChainDestroyer>();
        chain.journal = &journal;
        chain.id = "chain";
        chain.next = &tail;
        engine.Tick(0.02f);
        journal.Take();
        engine.Destroy(a.gameObject());
        engine.Destroy(parent.gameObject());
        engine.Destroy(lone);
        engine.Tick(0.02f);
        EXPECT_EQ(journal.Take(),
                  (std::vector<std::string>{"tail.FixedUpdate", "tail.Update", "tail.LateUpdate", "a.OnDisable",
                                            "chain.OnDisable", "a.OnDestroy", "chain.OnDestroy", "parent.OnDisable",
                                            "child.OnDisable", "parent.OnDestroy", "child.OnDestroy", "lone.OnDisable",
                                            "lone.OnDestroy", "tail.OnDisable", "tail.OnDestroy"}))
            << "round " << round;
        engine.Destroy(loneObject);
        engine.Tick(0.02f);
        EXPECT_TRUE(journal.Take().empty()) << "round " << round;
    }
}

namespace {

// In its first Update, sets objects active or inactive, in the order listed.
class Toggler : public Probe {
public:
    std::vector<std::pair<GameObject*, bool>> toggles;
    void Update() override {
        Probe::Update();
        for (auto [go, on] : std::exchange(toggles, {})) go->SetActive(on);
    }
};

struct ToggleCase {
    const char* name;
    bool aActive, bActive;
    // Applied by "mid" in its first Update; 'a' is added before it, 'b' after it.
    std::vector<std::pair<char, bool>> toggles;
    std::vector<std::string> firstFrame, secondFrame;  // the Updates of the two frames
};

}  // namespace

// A behaviour made live during a pass runs in that pass if its place (the order it was added) lies
// ahead, and never twice; one that went idle is skipped, also when it wakes again in the frame.
TEST_F(Lifecycle, UpdatesSeeTogglesMadeDuringThePassInAddOrder) {
    const std::vector<ToggleCase> cases = {
        {"wake behind", false, true, {{'a', true}}, {"mid", "b"}, {"a", "mid", "b"}},
        {"wake ahead", true, false, {{'b', true}}, {"a", "mid", "b"}, {"a", "mid", "b"}},
        {"wake both", false, false, {{'a', true}, {'b', true}}, {"mid", "b"}, {"a", "mid", "b"}},
        {"sleep behind", true, true, {{'a', false}}, {"a", "mid", "b"}, {"mid", "b"}},
        {"sleep ahead", true, true, {{'b', false}}, {"a", "mid"}, {"a", "mid"}},
        {"sleep and wake ahead", true, true, {{'b', false}, {'b', true}}, {"a", "mid", "b"}, {"a", "mid", "b"}},
        {"wake, sleep, wake behind",
         false,
         true,
         {{'a', true}, {'a', false}, {'a', true}},
         {"mid", "b"},
         {"a", "mid", "b"}},
        {"sleep self, wake behind", false, true, {{'m', false}, {'a', true}}, {"mid", "b"}, {"a", "b"}},
    };
    for (bool oneClass : {false, true}) {
        for (const ToggleCase& c : cases) {
            // One class for all three walks them in one loop of that class; two classes in three.
            auto make = [&](const std::string& id, bool active) -> Probe& {
                GameObject& go = engine.CreateGameObject(id);
                go.SetActive(active);
                Probe& p = oneClass ? static_cast<Probe&>(go.AddComponent<Toggler>()) : go.AddComponent<Probe>();
                p.journal = &journal;
                p.id = id;
                return p;
            };
            Probe& a = make("a", c.aActive);
            GameObject& midObject = engine.CreateGameObject("mid");
            auto& mid = midObject.AddComponent<Toggler>();
            mid.journal = &journal;
            mid.id = "mid";
            Probe& b = make("b", c.bActive);
            // Every one has started and spent a frame in its state before the frame that toggles.
            for (GameObject* go : {&a.gameObject(), &b.gameObject()}) go->SetActive(true);
            engine.Tick(0.02f);
            a.gameObject().SetActive(c.aActive);
            b.gameObject().SetActive(c.bActive);
            engine.Tick(0.02f);
            for (auto [who, on] : c.toggles)
                mid.toggles.emplace_back(who == 'a' ? &a.gameObject() : who == 'b' ? &b.gameObject() : &midObject, on);
            std::string where = std::string(c.name) + (oneClass ? ", one class" : ", two classes");
            EXPECT_EQ(UpdatesOfNextFrame(), c.firstFrame) << where;
            EXPECT_EQ(UpdatesOfNextFrame(), c.secondFrame) << where;
            for (GameObject* go : {&a.gameObject(), &midObject, &b.gameObject()}) engine.Destroy(*go);
            engine.Tick(0.02f);
        }
    }
}

namespace {

// In its first Update, wakes, sleeps or destroys objects, in the order listed.
class Actor : public Probe {
public:
    enum Act { Wake, Sleep, Remove };
    std::vector<std::pair<GameObject*, Act>> acts;
    void Update() override {
        Probe::Update();
        for (auto [go, act] : std::exchange(acts, {})) {
            if (act == Remove) Destroy(*go);
            else go->SetActive(act == Wake);
        }
    }
};

struct ActCase {
    const char* name;
    // The objects in add order around "m", the actor: 'a' before it, the others after; an
    // upper-case letter makes that one an Actor too (the class of m's loop), lower case a Probe.
    // All but m and those in `awake` are asleep when the frame starts.
    std::string before, after, awake;
    std::vector<std::pair<char, Actor::Act>> acts;
    std::vector<std::string> firstFrame, secondFrame;  // the Updates of the two frames
};

}  // namespace

// Wakes made in a callback take effect in add order whatever the classes around: one woken ahead
// runs in the pass, before the live ones after it, also when the loop's class comes next; one
// woken behind runs from the next frame; one woken and removed or slept in the same callback never
// runs, and one woken twice runs once.
TEST_F(Lifecycle, WakesInACallbackRunInAddOrderWhateverTheClasses) {
    using enum Actor::Act;
    const std::vector<ActCase> cases = {
        {"wake ahead", "", "bd", "d", {{'b', Wake}}, {"m", "b", "d"}, {"m", "b", "d"}},
        {"wake ahead, then the newest of the loop's class",
         "",
         "bdC",
         "d",
         {{'b', Wake}, {'C', Wake}},
         {"m", "b", "d", "C"},
         {"m", "b", "d", "C"}},
        {"wake two ahead, the later first",
         "",
         "bcd",
         "d",
         {{'c', Wake}, {'b', Wake}},
         {"m", "b", "c", "d"},
         {"m", "b", "c", "d"}},
        {"wake ahead and behind", "a", "bd", "d", {{'b', Wake}, {'a', Wake}}, {"m", "b", "d"}, {"a", "m", "b", "d"}},
        {"wake and remove ahead",
         "",
         "bcd",
         "d",
         {{'b', Wake}, {'b', Remove}, {'c', Wake}},
         {"m", "c", "d"},
         {"m", "c", "d"}},
        {"wake and sleep ahead", "", "bd", "d", {{'b', Wake}, {'b', Sleep}}, {"m", "d"}, {"m", "d"}},
        {"wake, sleep, wake ahead",
         "",
         "bd",
         "d",
         {{'b', Wake}, {'b', Sleep}, {'b', Wake}},
         {"m", "b", "d"},
         {"m", "b", "d"}},
        {"wake ahead one of the loop's class", "", "Bd", "d", {{'B', Wake}}, {"m", "B", "d"}, {"m", "B", "d"}},
        {"wake ahead with the loop's class next", "", "bC", "C", {{'b', Wake}}, {"m", "b", "C"}, {"m", "b", "C"}},
        {"wake ahead into the loop's run", "", "BC", "C", {{'B', Wake}}, {"m", "B", "C"}, {"m", "B", "C"}},
        {"wake behind in the loop's class", "A", "d", "d", {{'A', Wake}}, {"m", "d"}, {"A", "m", "d"}},
    };
    for (const ActCase& c : cases) {
        std::map<char, GameObject*> objects;
        auto make = [&](char who) {
            GameObject& go = engine.CreateGameObject(std::string(1, who));
            Probe& p = std::isupper(who) ? static_cast<Probe&>(go.AddComponent<Actor>()) : go.AddComponent<Probe>();
            p.journal = &journal;
            p.id = std::string(1, who);
            objects[who] = &go;
        };
        for (char who : c.before) make(who);
        GameObject& actorObject = engine.CreateGameObject("m");
        auto& actor = actorObject.AddComponent<Actor>();
        actor.journal = &journal;
        actor.id = "m";
        for (char who : c.after) make(who);
        // Every one has started before the frame that acts, and the others sleep through a frame.
        engine.Tick(0.02f);
        for (auto [who, go] : objects) go->SetActive(c.awake.find(who) != std::string::npos);
        engine.Tick(0.02f);
        for (auto [who, act] : c.acts) actor.acts.emplace_back(objects.at(who), act);
        EXPECT_EQ(UpdatesOfNextFrame(), c.firstFrame) << c.name;
        EXPECT_EQ(UpdatesOfNextFrame(), c.secondFrame) << c.name;
        engine.Destroy(actorObject);
        for (auto [who, act] : c.acts)
            if (act == Remove) objects.erase(who);  // gone with the frame that removed it
        for (auto [who, go] : objects) engine.Destroy(*go);
        engine.Tick(0.02f);
    }
}
