/*
 * Tests coroutines that run on a behaviour and are resumed by the engine's frames. A routine runs
 * to its first wait when started, then continues in the frame where that wait is over. Each
 * routine appends a step, often with the frame number, so a test can compare both order and
 * timing. The engine is ticked by hand, which makes the frame numbers exact.
 */
#include <gtest/gtest.h>

#include "engine/time/Engine.h"

using namespace engine;

namespace {

class Runner : public Behaviour {
public:
    std::vector<std::string> steps;
    // Shared between the waiting routine and the test, which resolves it from outside.
    std::shared_ptr<AsyncState<std::string>> reply = std::make_shared<AsyncState<std::string>>();
    bool flag = false;

    // Goes through four kinds of wait in turn, so the number of steps recorded tells which wait it
    // is held at.
    Routine Frames() {
        steps.push_back("start@" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        steps.push_back("next@" + std::to_string(Time::frameCount()));
        co_await WaitForSeconds(0.1f);
        steps.push_back("seconds@" + std::to_string(Time::frameCount()));
        co_await WaitUntil([this] { return flag; });
        steps.push_back("until@" + std::to_string(Time::frameCount()));
        std::string body = co_await Await(reply);
        steps.push_back("reply:" + body + "@" + std::to_string(Time::frameCount()));
    }
    Routine Fixed() {
        for (int i = 0; i < 3; ++i) {
            co_await WaitForFixedUpdate();
            steps.push_back("fixed");
        }
    }
    Routine Failing() {
        co_await NextFrame();
        throw MissingObject("gone");
    }
    // Stops itself while it is still running: the body carries on to its next co_await and is not
    // resumed from there.
    Routine StopsItself() {
        steps.push_back("before");
        StopAllCoroutines();
        co_await NextFrame();
        steps.push_back("after");
    }
};

// Starts the next-frame routine from inside its frame callbacks.
class FrameStarter : public Runner {
public:
    bool inFixed = false;
    // Counts callbacks; the post-increment lets only the first one start the routine.
    int started = 0;
    void FixedUpdate() override {
        if (inFixed && started++ == 0) StartCoroutine(Frames());
    }
    void Update() override {
        if (!inFixed && started++ == 0) StartCoroutine(Frames());
    }
};

struct Routines_ : ::testing::Test {
    Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    // Created through the engine, so it must be declared after it.
    Runner& r = engine.CreateGameObject("runner").AddComponent<Runner>();
};

TEST_F(Routines_, WaitsResumeWhenDue) {
    engine.Tick(0.02f);  // frame 1
    r.StartCoroutine(r.Frames());
    EXPECT_EQ(r.steps, (std::vector<std::string>{"start@1"})) << "runs to its first wait at once";
    // "next" comes in frame 2, and 0.1 s from there is five frames of 0.02 s, which gives frame 7.
    engine.Run(6);  // frames 2..7
    EXPECT_EQ(r.steps, (std::vector<std::string>{"start@1", "next@2", "seconds@7"}));
    // Frames 8 and 9 pass with the flag still false, so the step in frame 10 is due to the flag
    // and not to time.
    engine.Run(2);
    r.flag = true;
    engine.Tick(0.02f);  // frame 10
    r.reply->Resolve("ok");
    engine.Tick(0.02f);  // frame 11
    EXPECT_EQ(r.steps.back(), "reply:ok@11");
}

TEST_F(Routines_, ANextFrameWaitBegunInsideAFrameResumesInTheNextOne) {
    for (bool inFixed : {false, true}) {
        FrameStarter& f = engine.CreateGameObject("f").AddComponent<FrameStarter>();
        f.inFixed = inFixed;
        engine.Tick(0.02f);
        // Frame numbers run on through both rounds of the loop, so the expected ones are taken
        // from the clock.
        int frame = Time::frameCount();
        engine.Tick(0.02f);
        EXPECT_EQ(f.steps,
                  (std::vector<std::string>{"start@" + std::to_string(frame), "next@" + std::to_string(frame + 1)}))
            << (inFixed ? "from FixedUpdate" : "from Update");
    }
}

TEST_F(Routines_, TimedWaitsStandStillAtTimeScaleZero) {
    r.StartCoroutine(r.Frames());
    engine.Tick(0.02f);
    Time::SetTimeScale(0);
    engine.Run(100);
    // The two steps are "start" and "next"; the 0.1 s wait gets no scaled time, however many
    // frames pass.
    EXPECT_EQ(r.steps.size(), 2u) << "next-frame waits resume, timed ones do not";
}

TEST_F(Routines_, FixedStepWaits) {
    r.StartCoroutine(r.Fixed());
    engine.Tick(0.06f);  // three fixed steps in one frame
    // A wait begun in one fixed step ends in the next one, even when both fall in the same frame.
    EXPECT_EQ(r.steps.size(), 3u);
}

TEST_F(Routines_, StopOnDeactivationAndDestroy) {
    for (bool destroy : {false, true}) {
        Runner& x = engine.CreateGameObject("x").AddComponent<Runner>();
        x.StartCoroutine(x.Frames());
        if (destroy) engine::Destroy(x.gameObject());
        else x.gameObject().SetActive(false);
        engine.Run(10);
        // After Destroy the reference x may no longer be valid, so only the deactivated runner is
        // looked at.
        if (!destroy) {
            EXPECT_EQ(x.steps.size(), 1u);
            x.gameObject().SetActive(true);
            engine.Run(10);
            EXPECT_EQ(x.steps.size(), 1u) << "a stopped routine stays stopped";
        }
    }
    // Stopped routines are removed from the engine's list, not merely skipped.
    EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(Routines_, DisablingTheComponentKeepsRoutinesRunning) {
    r.StartCoroutine(r.Frames());
    // Unlike deactivating the object, this leaves the routine alive, and it still reaches "next".
    r.SetEnabled(false);
    engine.Run(2);
    EXPECT_EQ(r.steps.size(), 2u);
}

TEST_F(Routines_, FailureEndsOnlyThatRoutine) {
    r.StartCoroutine(r.Failing());
    // Started after the failing one, so it shows that the exception does not keep other routines
    // from resuming.
    r.StartCoroutine(r.Frames());
    engine.Run(2);
    EXPECT_TRUE(engine.log().Contains("Runner.routine on 'runner': gone"));
    EXPECT_EQ(r.steps.size(), 2u);
}

TEST_F(Routines_, StoppingItselfIsSafe) {
    r.StartCoroutine(r.StopsItself());
    engine.Run(3);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"before"}));
}

TEST_F(Routines_, InactiveObjectCannotStartRoutines) {
    r.gameObject().SetActive(false);
    // Calling Frames() only creates the routine. Its body does not begin until it is started, so a
    // refused start leaves no steps.
    EXPECT_FALSE(r.StartCoroutine(r.Frames()));
    EXPECT_TRUE(r.steps.empty());
}

}  // namespace
