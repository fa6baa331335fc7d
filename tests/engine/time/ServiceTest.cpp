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

}  // namespace

TEST(Services, OneAddedInsideAHookTakesPartFromThatFrameOn) {
    Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    e.AddService(std::make_unique<Adder>()).engine = &e;
    e.Tick(0.02f);
    ASSERT_NE(e.GetService<Late>(), nullptr);
    EXPECT_EQ(e.GetService<Late>()->renders, 1);
    e.Tick(0.02f);
    EXPECT_EQ(e.GetService<Late>()->renders, 2);
}
