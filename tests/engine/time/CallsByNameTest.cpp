#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Reflection.h"
#include "engine/time/Engine.h"

using namespace engine;

namespace {

// Records which of its methods ran, in which frame.
class Caller : public Behaviour {
public:
    std::vector<std::string>* out = nullptr;
    std::string id = "c";
    void A() { Note("A"); }
    void B() { Note("B"); }
    void Boom() {
        Note("Boom");
        throw std::runtime_error("failed on purpose");
    }
    void ChainZero() {
        Note("ChainZero");
        Invoke("A", 0);
    }
    void Stop() {  // cancels its own repeat and the rest of its calls, then makes one anew
        Note("Stop");
        CancelInvoke();
        Invoke("B", 0.04f);
    }
    static void Reflect(Reflection<Caller>& r) {
        r.method("A", &Caller::A)
            .method("B", &Caller::B)
            .method("Boom", &Caller::Boom)
            .method("ChainZero", &Caller::ChainZero)
            .method("Stop", &Caller::Stop);
    }

private:
    void Note(const char* m) { out->push_back(id + "." + m + "@" + std::to_string(Time::frameCount())); }
};

struct CallsByName : ::testing::Test {
    std::vector<std::string> calls;
    Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    CallsByName() { engine.registry().Add<Caller>(); }
    Caller& Make(std::string id = "c") {
        Caller& c = engine.CreateGameObject(id).AddComponent<Caller>();
        c.out = &calls;
        c.id = std::move(id);
        return c;
    }
};

TEST_F(CallsByName, ZeroDelayRunsInTheNextFramesPass) {
    Caller& c = Make();
    engine.Tick(0.02f);  // frame 1
    c.Invoke("A", 0);
    engine.Tick(0.02f);  // frame 2
    // Made outside a frame after frame 1: the next pass is frame 2's.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.A@2"}));
    calls.clear();
    c.Invoke("ChainZero", 0);
    engine.Run(3);
    // A zero-delay call made inside the pass waits for the next frame's pass.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.ChainZero@3", "c.A@4"}));
}

TEST_F(CallsByName, SameInstantRunsInOrderMade) {
    Caller& x = Make("x");
    Caller& y = Make("y");
    y.Invoke("B", 0.1f);
    x.Invoke("A", 0.1f);
    y.Invoke("A", 0.1f);
    x.Invoke("B", 0.04f);
    engine.Run(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"x.B@2", "y.B@5", "x.A@5", "y.A@5"}));
}

TEST_F(CallsByName, RepeatCatchesUpInALongFrame) {
    Caller& c = Make();
    c.InvokeRepeating("A", 0.1f, 0.05f);
    engine.Tick(0.3f);  // owes the calls at 0.1, 0.15, 0.2, 0.25 and 0.3
    EXPECT_EQ(calls.size(), 5u);
    calls.clear();
    engine.Tick(0.05f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(CallsByName, TimeScaleGovernsCalls) {
    Caller& c = Make();
    c.Invoke("A", 0.1f);
    Time::SetTimeScale(0);
    engine.Run(50);
    EXPECT_TRUE(calls.empty()) << "nothing falls due at time scale 0";
    Time::SetTimeScale(0.5f);
    engine.Run(9);
    EXPECT_TRUE(calls.empty());
    engine.Run(1);  // 10 frames of 0.01 s
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(CallsByName, CancelAllVersusByName) {
    Caller& c = Make();
    c.Invoke("A", 0.1f);
    c.InvokeRepeating("B", 0.02f, 0.02f);
    EXPECT_TRUE(c.IsInvoking("A"));
    c.CancelInvoke("B");
    EXPECT_FALSE(c.IsInvoking("B"));
    EXPECT_TRUE(c.IsInvoking("A"));
    c.Invoke("B", 0.5f);
    c.CancelInvoke();
    EXPECT_FALSE(c.IsInvoking());
    engine.Run(40);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CallsByName, CallsRunOnInactiveObjectsAndDieWithTheirComponent) {
    Caller& c = Make();
    Caller& d = Make("d");
    c.Invoke("A", 0.04f);
    d.Invoke("A", 0.04f);
    c.gameObject().SetActive(false);
    engine::Destroy(d);
    engine.Run(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.A@2"}));
}

TEST_F(CallsByName, ComponentInADestroyedOnesMemoryHasNoneOfItsCalls) {
    Caller& old = Make("old");
    old.Invoke("A", 0.1f);
    old.InvokeRepeating("B", 0.1f, 0.1f);
    const void* block = &old;
    engine::Destroy(old);
    engine.Tick(0.02f);
    // A new object takes the freed slot, so the new caller gets a fresh slot with the old one's
    // generation, in the old one's memory.
    GameObject& other = engine.CreateGameObject("other");
    Caller& next = other.AddComponent<Caller>();
    next.out = &calls;
    next.id = "next";
    ASSERT_EQ(static_cast<const void*>(&next), block);
    EXPECT_FALSE(next.IsInvoking("A"));
    EXPECT_FALSE(next.IsInvoking());
    next.Invoke("A", 0.2f);
    next.CancelInvoke("B");
    EXPECT_TRUE(next.IsInvoking("A"));
    engine.Run(20);
    EXPECT_EQ(calls, (std::vector<std::string>{"next.A@11"}));
}

TEST_F(CallsByName, ThrowingCallKeepsItsRepeat) {
    Caller& c = Make();
    c.InvokeRepeating("Boom", 0.02f, 0.02f);
    engine.Run(3);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_TRUE(engine.log().Contains("Caller.Boom on 'c': failed on purpose"));
}

TEST_F(CallsByName, UnknownMethodIsOneLogLine) {
    Caller& c = Make();
    c.Invoke("Nope", 0);
    EXPECT_TRUE(engine.log().Contains("no method 'Nope'"));
    EXPECT_FALSE(c.IsInvoking());
}

}  // namespace

// Enough repeats to make a deep queue: each frame's calls still come in the order they were made,
// for every period, while a repeat is cancelled in the middle and a one-off call joins.
TEST(CallsByNameQueue, ManyRepeatsOfOnePeriodRunInOrderMade) {
    struct Case {
        float period;
        int frames;         // frames run after the first calls are due
        int framesBetween;  // frames from one call of a repeat to its next
    };
    for (const Case& tc : {Case{0.0f, 6, 1}, Case{0.02f, 6, 1}, Case{0.06f, 12, 3}}) {
        SCOPED_TRACE(tc.period);
        std::vector<std::string> calls;
        Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
        engine.registry().Add<Caller>();
        constexpr int kCallers = 40;
        std::vector<Caller*> callers;
        for (int i = 0; i < kCallers; ++i) {
            Caller& c = engine.CreateGameObject("c").AddComponent<Caller>();
            c.out = &calls;
            c.id = std::to_string(i);
            c.InvokeRepeating("A", 0.1f, tc.period);
            callers.push_back(&c);
        }
        engine.Run(5);  // the first calls are due at 0.1 s, frame 5
        callers[7]->CancelInvoke("A");
        callers[3]->Invoke("B", 0);
        engine.Run(tc.frames);
        std::vector<std::string> want;
        for (int i = 0; i < kCallers; ++i) want.push_back(std::to_string(i) + ".A@5");
        for (int f = 6; f <= 5 + tc.frames; ++f) {
            if (f == 6 && tc.period > 0) want.push_back("3.B@6");  // due before the repeats
            if ((f - 5) % tc.framesBetween != 0) continue;
            for (int i = 0; i < kCallers; ++i)
                if (i != 7) want.push_back(std::to_string(i) + ".A@" + std::to_string(f));
            if (f == 6 && tc.period == 0) want.push_back("3.B@6");  // made after the repeats' last pass
        }
        EXPECT_EQ(calls, want);
    }
}

// A period that is not a number makes a call that runs once.
TEST_F(CallsByName, RepeatWithoutAPeriodRunsOnce) {
    Caller& c = Make();
    c.InvokeRepeating("A", 0.04f, std::numeric_limits<float>::quiet_NaN());
    engine.Run(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.A@2"}));
}

// Cancelled calls never run, whether cancelled from outside, in their own call or in another
// behaviour's call of the same pass, and a call made after a cancel runs as made.
TEST_F(CallsByName, CancelledCallsStayCancelledAndNewOnesRun) {
    Caller& x = Make("x");
    Caller& y = Make("y");
    x.InvokeRepeating("Stop", 0.04f, 0.02f);
    x.InvokeRepeating("A", 0.06f, 0.02f);
    y.InvokeRepeating("A", 0.02f, 0.02f);
    y.Invoke("B", 0.04f);
    engine.Run(1);
    y.CancelInvoke("B");
    EXPECT_FALSE(y.IsInvoking("B"));
    EXPECT_TRUE(y.IsInvoking("A"));
    engine.Run(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"y.A@1", "x.Stop@2", "y.A@2", "y.A@3", "y.A@4", "x.B@4", "y.A@5"}));
    EXPECT_FALSE(x.IsInvoking());
    y.CancelInvoke();
    y.InvokeRepeating("B", 0, 0.04f);
    calls.clear();
    engine.Run(4);  // made between frames 5 and 6: due in 6, then every other frame
    EXPECT_EQ(calls, (std::vector<std::string>{"y.B@6", "y.B@7", "y.B@9"}));
}
