#include <gtest/gtest.h>

#include "engine/time/Engine.h"

using namespace engine;

namespace {

struct Late : Service {
    int renders = 0;
    void OnRender() override { ++renders; }
};

// Adds a second service from inside its own hook, as a first use during a frame does.
struct Adder : Service {
    Engine* engine = nullptr;
    void OnAnimate(float) override {
        if (!engine->GetService<Late>())
            for (int i = 0; i < 64; ++i) engine->AddService(std::make_unique<Late>());
    }
};

struct Base : Service {};
struct Derived : Base {};

// Asks for a Late as it goes, as a service's destructor may ask for another.
struct Asker : Service {
    Engine* engine = nullptr;
    Late** seen = nullptr;
    ~Asker() override { *seen = engine->GetService<Late>(); }
};

}  // namespace

TEST(Services, ALookupFindsTheFirstThatIsOneAndSeesServicesAddedAfterIt) {
    Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    EXPECT_EQ(e.GetService<Base>(), nullptr);
    Derived& derived = e.AddService(std::make_unique<Derived>());
    EXPECT_EQ(e.GetService<Base>(), &derived);
    e.AddService(std::make_unique<Base>());
    EXPECT_EQ(e.GetService<Base>(), &derived);
    EXPECT_EQ(e.GetService<Derived>(), &derived);
}

TEST(Services, OneGoingWithTheEngineFindsOnlyThoseNotYetGone) {
    Late stale;
    Late* seenAfter = &stale;  // the destructor overwrites it
    Late* seenBefore = nullptr;
    {
        Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
        Asker& first = e.AddService(std::make_unique<Asker>());
        first.engine = &e;
        first.seen = &seenBefore;
        e.AddService(std::make_unique<Late>());
        Asker& last = e.AddService(std::make_unique<Asker>());
        last.engine = &e;
        last.seen = &seenAfter;
        ASSERT_NE(e.GetService<Late>(), nullptr);  // the answer is kept from here
    }
    EXPECT_NE(seenBefore, nullptr);  // the first goes while the Late is still there
    EXPECT_EQ(seenAfter, nullptr);   // the last goes after it
}

TEST(Services, OneAddedInsideAHookTakesPartFromThatFrameOn) {
    Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    e.AddService(std::make_unique<Adder>()).engine = &e;
    e.Tick(0.02f);
    ASSERT_NE(e.GetService<Late>(), nullptr);
    EXPECT_EQ(e.GetService<Late>()->renders, 1);
    e.Tick(0.02f);
    EXPECT_EQ(e.GetService<Late>()->renders, 2);
}
