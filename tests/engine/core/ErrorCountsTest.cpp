#include <gtest/gtest.h>

#include <source_location>
#include <stdexcept>
#include <string_view>

#include "engine/core/ErrorCounts.h"
#include "engine/time/Engine.h"

using namespace engine;

namespace {

// Two catch sites on one behaviour: one that fails every frame, one only when told to.
struct Flaky : Behaviour {
    bool alsoSecond = false;
    std::source_location first, second;
    void Update() override {
        try {
            throw MissingObject("no target to chase");
        } catch (...) {
            first = std::source_location::current();
            Swallowed();
        }
        if (!alsoSecond) return;
        try {
            throw 7;  // not a std::exception
        } catch (...) {
            second = std::source_location::current();
            Swallowed();
        }
    }
};

struct Swallowing : ::testing::Test {
    Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    int LinesWith(std::string_view fragment) {
        int n = 0;
        for (std::string_view l : engine.log().lines()) n += l.find(fragment) != std::string_view::npos;
        return n;
    }
    // The site a catch block at `where` reports from: Swallowed() is one line below the mark.
    static ErrorCounts::Site SiteBelow(const std::source_location& where) {
        ErrorCounts::Site s = ErrorCounts::Site::Of(where);
        ++s.line;
        return s;
    }
};

TEST_F(Swallowing, EachSiteIsLoggedOnceAndCountedEveryTime) {
    Flaky& flaky = engine.CreateGameObject("Chaser").AddComponent<Flaky>();
    for (int i = 0; i < 5; ++i) engine.Tick(0.02f);
    flaky.alsoSecond = true;
    for (int i = 0; i < 3; ++i) engine.Tick(0.02f);

    const ErrorCounts& counts = engine.errorCounts();
    const ErrorCounts::Site first = SiteBelow(flaky.first), second = SiteBelow(flaky.second);
    EXPECT_EQ(first.file, "ErrorCountsTest.cpp");
    EXPECT_EQ(counts.Count(first), 8);
    EXPECT_EQ(counts.Count(second), 3);
    EXPECT_EQ(counts.Total(), 11);
    EXPECT_EQ(counts.BySite(), (std::map<std::string, int>{{first.Name(), 8}, {second.Name(), 3}}));
    EXPECT_EQ(LinesWith("no target to chase"), 1);
    EXPECT_EQ(LinesWith(first.Name()), 1);
    EXPECT_EQ(LinesWith(second.Name() + " (logged once, counted after): unknown error"), 1);
}

TEST_F(Swallowing, CountsBelongToTheirEngine) {
    engine.CreateGameObject("Chaser").AddComponent<Flaky>();
    engine.Tick(0.02f);
    EXPECT_EQ(engine.errorCounts().Total(), 1);
    {
        Engine other{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
        other.Tick(0.02f);
        EXPECT_TRUE(other.errorCounts().empty());
    }
    engine.Tick(0.02f);
    EXPECT_EQ(engine.errorCounts().Total(), 2);
}

}  // namespace
