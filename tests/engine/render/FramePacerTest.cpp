#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/render/FramePacer.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Clock = FramePacer::Clock;
using Ms = std::chrono::duration<double, std::milli>;

// Runs `frames` frames against a display of `hz` whose present takes `work` of the frame's own
// time and, with vsync, waits for the next refresh after it. The frame starts once the pacer's
// wait is over; returns the average frame time.
struct Display {
    double hz = 60;
    bool vsync = false;
    Ms work{3};
    double cap = 0;  // the game's cap; 0 for none

    Ms Run(FramePacer& pacer, int frames, Clock::time_point& now) const {
        const Clock::time_point first = now;
        const Ms refresh(1000.0 / hz);
        for (int i = 0; i < frames; ++i) {
            const Clock::time_point start = now;
            Clock::time_point presented = start + std::chrono::duration_cast<Clock::duration>(work);
            if (vsync) {
                // The next refresh at or after the work is done; refreshes fall on whole periods.
                const double at = std::ceil(Ms(presented.time_since_epoch()) / refresh);
                presented = Clock::time_point(std::chrono::duration_cast<Clock::duration>(refresh * at));
            }
            const double rate = cap > 0 ? std::min(cap, hz) : hz;
            now = presented + pacer.After(start, presented, rate);
        }
        return Ms(now - first) / frames;
    }
};

}  // namespace

TEST(FramePacer, WithoutVsyncItSleepsOutEachFrameToTheDisplaysRate) {
    const struct Case {
        double hz;
        Ms work;
        double cap;
        Ms frame;
    } cases[] = {
        {60, Ms(3), 0, Ms(1000.0 / 60)},
        {60, Ms(3), 300, Ms(1000.0 / 60)},  // the game's cap above the display's rate
        {144, Ms(1), 0, Ms(1000.0 / 144)},
        {60, Ms(3), 30, Ms(1000.0 / 30)},  // a cap below it
        {60, Ms(25), 0, Ms(25)},           // frames slower than the display are not held back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hz);
        FramePacer pacer;
        Clock::time_point now{};
        const Display display{.hz = c.hz, .vsync = false, .work = c.work, .cap = c.cap};
        EXPECT_NEAR(display.Run(pacer, 600, now).count(), c.frame.count(), 0.01);
    }
}

TEST(FramePacer, WithVsyncThePresentKeepsStepAndThePacerAddsNothing) {
    FramePacer pacer;
    Clock::time_point now{};
    const Display display{.hz = 60, .vsync = true};
    EXPECT_NEAR(display.Run(pacer, 600, now).count(), 1000.0 / 60, 0.05);
    EXPECT_TRUE(pacer.presentKeepsStep());
    // From here on, every frame's wait is zero.
    for (int i = 0; i < 60; ++i) {
        const Clock::time_point start = now;
        now += std::chrono::duration_cast<Clock::duration>(Ms(1000.0 / 60));
        EXPECT_EQ(pacer.After(start, now, 60), Clock::duration::zero());
    }
}

TEST(FramePacer, AFewLongFramesDoNotStopThePacingForLong) {
    FramePacer pacer;
    Clock::time_point now{};
    Display display{.hz = 60};
    display.Run(pacer, 60, now);
    EXPECT_FALSE(pacer.presentKeepsStep());
    display.work = Ms(100);  // a scene load over ten frames
    display.Run(pacer, 10, now);
    EXPECT_TRUE(pacer.presentKeepsStep()) << "slow frames are not held back";
    // Each counts as two periods at most: a few quick frames later the pacer holds again.
    display.work = Ms(3);
    display.Run(pacer, 10, now);
    EXPECT_FALSE(pacer.presentKeepsStep());
    EXPECT_NEAR(display.Run(pacer, 60, now).count(), 1000.0 / 60, 0.01);
}

TEST(FramePacer, NoRateMeansNoWait) {
    FramePacer pacer;
    const Clock::time_point t{};
    EXPECT_EQ(pacer.After(t, t + 1ms, 0), Clock::duration::zero());
    EXPECT_EQ(pacer.After(t, t + 1ms, -1), Clock::duration::zero());
}
