/*
 * Has a behaviour catch its own exceptions and report them through Swallowed(), then checks how
 * the engine counts them. Each catch block stores a CodeSite just before reporting, and the
 * fixture turns that mark into the key under which the count is looked up. The tests compare those
 * counts with the number of frames run, with the captured stderr text, and with a second engine's
 * counts.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/ErrorCounts.h"
#include "engine/time/Engine.h"

using namespace engine;

namespace {

// Two catch sites on one behaviour: one that fails every frame, one only when told to.
struct Flaky : Behaviour {
    bool alsoSecond = false;
    CodeSite first, second;
    void Update() override {
        try {
            throw MissingObject("no target to chase");
        } catch (...) {
            // Keep this mark directly above Swallowed(): SiteBelow adds exactly one line, so
            // anything put between them makes the lookup miss the count.
            first = CodeSite::Here();
            Swallowed();
        }
        if (!alsoSecond) return;
        try {
            throw 7;  // not a std::exception
        } catch (...) {
            second = CodeSite::Here();
            Swallowed();
        }
    }
};

struct Swallowing : ::testing::Test {
    Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    // The site a catch block at `where` reports from: Swallowed() is one line below the mark.
    static ErrorCounts::Site SiteBelow(CodeSite where) {
        ErrorCounts::Site s = ErrorCounts::Site::Of(where);
        ++s.line;
        return s;
    }
};

TEST_F(Swallowing, EachSiteIsCountedEveryTimeAndSaidOnceOnTheTerminal) {
    engine.log().echo = true;
    Flaky& flaky = engine.CreateGameObject("Chaser").AddComponent<Flaky>();
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 5; ++i) engine.Tick(0.02f);
    flaky.alsoSecond = true;
    // The first site fails in all 5 + 3 = 8 frames, the second only in these 3, which gives the
    // total of 11.
    for (int i = 0; i < 3; ++i) engine.Tick(0.02f);
    const std::string said = ::testing::internal::GetCapturedStderr();

    const ErrorCounts& counts = engine.errorCounts();
    const ErrorCounts::Site first = SiteBelow(flaky.first), second = SiteBelow(flaky.second);
    EXPECT_EQ(first.file, "ErrorCountsTest.cpp");
    EXPECT_EQ(counts.Count(first), 8);
    EXPECT_EQ(counts.Count(second), 3);
    EXPECT_EQ(counts.Total(), 11);
    EXPECT_EQ(counts.BySite(), (std::map<std::string, int>{{first.Name(), 8}, {second.Name(), 3}}));
    EXPECT_TRUE(engine.log().lines().empty()) << "the run's own lines stay as they were";
    const auto times = [&](const std::string& text) {
        int n = 0;
        // Resumes one character past each match, so the search moves on and ends at npos.
        for (auto at = said.find(text); at != std::string::npos; at = said.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(times("Went on past an error at "), 2) << said;
    EXPECT_EQ(times(first.Name() + " (said once, counted after): no target to chase\n"), 1) << said;
    EXPECT_EQ(times(second.Name() + " (said once, counted after): unknown error\n"), 1) << said;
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
    // The first engine goes on from its own 1 to 2 after the other one has ticked and been
    // destroyed.
    engine.Tick(0.02f);
    EXPECT_EQ(engine.errorCounts().Total(), 2);
}

}  // namespace
