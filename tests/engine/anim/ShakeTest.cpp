/*
 * Shakes a transform through the tween service and checks that it always ends where it started:
 * when the time runs out, on a kill, after a pause and under rapid restarts. The engine's ticks
 * move the shake, and the handle returned by ShakePosition is what a test uses to ask about it or
 * stop it. The handles are also tried after their shake is over, when they must have no effect.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationService.h"
#include "engine/anim/Tween.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// The camera is created from the engine, so the engine has to be declared first. The rest position
// is not the origin, so a shake that returned to zero would be noticed.
struct Shake : ::testing::Test {
    Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 7, .echoLog = false}};
    GameObject& camera = engine.CreateGameObject("Main Camera");
    const Vector3 rest{0, 0, -10};
    Shake() { camera.transform().SetLocalPosition(rest); }
};

TEST_F(Shake, MovesWithinStrengthAndReturnsToRest) {
    const Vector3 strength{0.15f, 0.12f, 0.12f};
    TweenHandle h = Tween::ShakePosition(camera.transform(), 0.15f, strength, 60, 90, false);
    bool moved = false;
    // Seven frames make 0.14 s of the 0.15 s shake, so it must still be active in each of them.
    for (int frame = 1; frame <= 7; ++frame) {
        engine.Tick(0.02f);
        Vector3 d = camera.transform().localPosition() - rest;
        EXPECT_LE(std::fabs(d.x), strength.x + 1e-5f);
        EXPECT_LE(std::fabs(d.y), strength.y + 1e-5f);
        EXPECT_LE(std::fabs(d.z), strength.z + 1e-5f);
        // Without this a shake that never moved would pass the limits above.
        moved |= d.magnitude() > 0.01f;
        EXPECT_TRUE(h.IsActive()) << frame;
    }
    EXPECT_TRUE(moved);
    engine.Tick(0.02f);  // 0.16 s: done
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(camera.transform().localPosition(), rest);
    engine.Tick(0.02f);
    EXPECT_EQ(camera.transform().localPosition(), rest);
    // A finished shake is also dropped from the service, not just marked inactive.
    EXPECT_EQ(AnimationService::Get().tweenCount(), 0u);
}

// The flag passed to Kill makes no difference to where a shake ends, since its start and its end
// are the same place.
TEST_F(Shake, KillReturnsToStartEitherWay) {
    for (bool complete : {false, true}) {
        TweenHandle h = Tween::ShakePosition(camera.transform(), 1, {1, 1, 0}, 20, 90, true);
        engine.Run(3, 0.02f);
        // The camera must be off its rest position before the kill, or the check that it came back
        // would prove nothing.
        ASSERT_NE(camera.transform().localPosition(), rest);
        h.Kill(complete);
        EXPECT_FALSE(h.IsActive());
        EXPECT_EQ(camera.transform().localPosition(), rest);
        h.Kill(complete);  // twice is harmless
        // One more frame shows that nothing is left behind that still writes the position.
        engine.Tick(0.02f);
        EXPECT_EQ(camera.transform().localPosition(), rest);
    }
}

TEST_F(Shake, StandsStillWhilePausedAndRunsOnAfter) {
    TweenHandle h = Tween::ShakePosition(camera.transform(), 0.1f, {0.5f, 0.5f, 0}, 50, 60, false);
    engine.Run(2, 0.02f);
    Vector3 held = camera.transform().localPosition();
    Time::SetTimeScale(0);
    // The 20 frames last 0.4 s of real time, four times the shake's length, yet it may neither
    // move nor end.
    engine.Run(20, 0.02f);
    EXPECT_EQ(camera.transform().localPosition(), held);
    EXPECT_TRUE(h.IsActive());
    Time::SetTimeScale(1);
    // With the 0.04 s from before the pause, four frames bring it to 0.12 s, past its 0.1 s.
    engine.Run(4, 0.02f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(camera.transform().localPosition(), rest);
}

TEST_F(Shake, SameSeedSameShake) {
    auto path = [](std::uint64_t seed) {
        // Each call builds its own engine, so the random sequence starts from the given seed and
        // owes nothing to earlier calls. The five frames cover 0.1 s of a 0.2 s shake, all of it
        // while moving.
        Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = seed, .echoLog = false}};
        GameObject& go = e.CreateGameObject("c");
        Tween::ShakePosition(go.transform(), 0.2f, {1, 1, 1}, 30, 90, true);
        std::vector<Vector3> out;
        for (int i = 0; i < 5; ++i) {
            e.Tick(0.02f);
            out.push_back(go.transform().localPosition());
        }
        return out;
    };
    EXPECT_EQ(path(3), path(3));
    EXPECT_NE(path(3), path(4));
}

// Each new shake takes over a finished one's object; the old handles must not reach it.
TEST_F(Shake, AnEndedShakesHandleLeavesTheNextShakeAlone) {
    // The first round ends the old shake by a kill, the second lets its 0.04 s run out.
    for (bool killed : {true, false}) {
        TweenHandle old = Tween::ShakePosition(camera.transform(), 0.04f, {1, 1, 0}, 50, 90, false);
        engine.Tick(0.02f);
        if (killed) old.Kill(false);
        else engine.Run(2, 0.02f);
        ASSERT_FALSE(old.IsActive());
        engine.Tick(0.02f);
        TweenHandle next = Tween::ShakePosition(camera.transform(), 1, {1, 1, 0}, 20, 90, false);
        engine.Run(3, 0.02f);
        // If this reached the new shake, it would end it and put the camera back at rest; the
        // checks below would catch both.
        old.Kill(true);
        EXPECT_FALSE(old.IsActive()) << killed;
        EXPECT_TRUE(next.IsActive()) << killed;
        EXPECT_NE(camera.transform().localPosition(), rest) << killed;
        next.Kill(false);
        EXPECT_EQ(camera.transform().localPosition(), rest);
        engine.Tick(0.02f);
    }
}

// The battle kills the running shake and starts the next in the same frame, hit after hit.
TEST_F(Shake, KillAndRestartEveryFrameStaysCentredOnRest) {
    TweenHandle h;
    for (int frame = 0; frame < 30; ++frame) {
        // In the first round the handle is still empty, and Kill must accept that. Later the
        // camera has to be back at rest before the next shake starts from it, or the offsets would
        // add up over the 30 rounds.
        h.Kill(false);
        EXPECT_EQ(camera.transform().localPosition(), rest) << frame;
        h = Tween::ShakePosition(camera.transform(), 0.15f, {0.15f, 0.12f, 0.12f}, 60, 90, false);
        engine.Tick(0.02f);
        EXPECT_TRUE(h.IsActive()) << frame;
    }
    // Thirty shakes were started, but the killed ones do not pile up.
    EXPECT_EQ(AnimationService::Get().tweenCount(), 1u);
    h.Kill(false);
    EXPECT_EQ(camera.transform().localPosition(), rest);
}

TEST_F(Shake, DestroyedTargetEndsTheTween) {
    GameObject& go = engine.CreateGameObject("gone");
    TweenHandle h = Tween::ShakePosition(go.transform(), 1, {1, 1, 1});
    engine.Tick(0.02f);
    engine.Destroy(go);
    engine.Run(2, 0.02f);
    EXPECT_FALSE(h.IsActive());
    // The target is gone by now, so a late kill must not try to move it back.
    h.Kill(true);
}

}  // namespace
