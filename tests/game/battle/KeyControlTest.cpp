/*
 * Drives the ship with scripted keys and sticks and checks that they act like a finger on the
 * screen: holding a direction is a drag, letting go is a lift. A script queues its events, frames
 * carry them to the player control, and the probe records the time scale at each physics step.
 * Without a drag the battle runs on for a while, slows and stands still until new input wakes it.
 * The fixture must first set health and enable the control, because a drag needs health.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/DirectionalFinger.h"
#include "engine/input/InputService.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/battle/ControlAll.h"
#include "tests/game/battle/ScaleProbe.h"
#include "tests/game/planes/PlaneFixture.h"

using namespace game;

namespace {

using battletest::ScaleProbe;

// The planes' test battle with player control awake and the player alive, steered by scripted
// keys and sticks as the window passes them on.
struct KeyControl : PlaneEngine {
    GameManager* gm = nullptr;
    engine::GameObject* player = nullptr;
    ControlAll* control = nullptr;
    ScaleProbe* probe = nullptr;

    KeyControl() {
        e().LoadSceneNow("planetest");
        e().Find("Login")->SetActive(false);
        player = e().Find("Player");
        control = player->GetComponent<ControlAll>();
        Step();
        gm = &GameManager::GetInstance();
        gm->lastHP = 100;
        control->SetEnabled(true);
        probe = &e().CreateGameObject("probe").AddComponent<ScaleProbe>();
        Step();
    }
    // Events at times from now, in seconds of real time (a frame is 0.02 s).
    void Script(const std::string& json) {
        // Script events are timed on the unscaled clock, which also runs while the game stands
        // still; otherwise a key could not wake it.
        const double now = e().clock().unscaledTime;
        engine::InputScript s = engine::InputScript::Parse(json, "keys.json");
        for (auto& ev : s.events) ev.t += now;
        engine::InputService::Get().AddScript(s);
    }
    engine::Vector3 at() { return player->transform().position(); }
    // World units the steering finger covers in one 0.02 s frame at full deflection.
    float stepUnits() {
        const float speed = player->GetComponent<engine::DirectionalFinger>()->speed;
        engine::Camera& cam = *engine::Camera::main();
        // Two screen points one pixel apart give the world width of a pixel. The finger's speed is
        // in pixels a second, so speed times 0.02 s times this width is one frame's travel.
        const float unitsPerPixel = cam.ScreenToWorldPoint({1, 0, 10}).x - cam.ScreenToWorldPoint({0, 0, 10}).x;
        return speed * 0.02f * unitsPerPixel;
    }
    float overlay() {
        return player->transform().GetChild(0).gameObject().GetComponent<engine::SpriteRenderer>()->color.a;
    }
    // Frames until n more physics steps have run (or the game stands still).
    void Steps(std::size_t n) {
        const std::size_t until = probe->scales.size() + n;
        while (probe->scales.size() < until && engine::Time::timeScale() > 0) Step();
    }
};

TEST_F(KeyControl, AHeldArrowDragsTheShipSteadilyAndLettingGoGlidesAsALiftedFinger) {
    const engine::Vector3 start = at();
    Script(R"([{"t": 0, "keyDown": "RightArrow"}, {"t": 0.5, "keyUp": "RightArrow"}])");
    Step();
    EXPECT_TRUE(control->dragging) << "holding a direction is the finger down";
    Step(10);
    // Eleven frames have run but only ten moved the ship: the first one just puts the finger down.
    EXPECT_NEAR(at().x - start.x, 10 * stepUnits(), 1e-4) << "one frame's travel a frame";
    EXPECT_NEAR(at().y, start.y, 1e-5);
    // This completes 25 frames, or 0.5 s, so the next frame is the one that sees the key released.
    Step(14);
    probe->scales.clear();
    Step();
    EXPECT_FALSE(control->dragging) << "letting go is the finger lifted";
    const float x = at().x;
    Steps(200);
    EXPECT_EQ(at().x, x);
    // As after a lift: two seconds at full speed, then 17 steps down to a standstill.
    const auto& s = probe->scales;
    // The numbers fit a fall of 0.06 a step: the first slowed step is 0.94, the sixteenth 0.04,
    // and the seventeenth stops at 0 instead of going below.
    ASSERT_EQ(s.size(), 101u + 17u);
    for (std::size_t i = 0; i < 101; ++i) ASSERT_EQ(s[i], 1) << i;
    EXPECT_NEAR(s[101], 0.94f, 1e-6);
    EXPECT_EQ(s.back(), 0);
    EXPECT_NEAR(overlay(), 0.7f, 1e-6);
}

TEST_F(KeyControl, AKeyOrTheStickWakesTheStandstillAsATouchDoes) {
    Steps(200);
    ASSERT_EQ(engine::Time::timeScale(), 0);
    Script(R"([{"t": 0, "keyDown": "W"}, {"t": 0.1, "keyUp": "W"}])");
    Step();
    EXPECT_TRUE(control->dragging);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(overlay(), 0);
    // The key comes up after 0.1 s, within these ten frames, so the battle can glide to its second
    // standstill.
    Step(10);
    Steps(200);
    ASSERT_EQ(engine::Time::timeScale(), 0);
    const engine::Vector3 before = at();
    Script(R"([{"t": 0, "stick": [0, -0.6]}, {"t": 0.2, "stick": [0, 0]}])");
    // The stick is held for ten frames and released in the eleventh. Nine of them move the ship,
    // as the first only sets the finger down. A dead zone of 0.2 fits the half speed: (0.6 - 0.2)
    // / (1 - 0.2) = 0.5.
    Step(11);
    EXPECT_FALSE(control->dragging);
    EXPECT_NEAR(at().y - before.y, -9 * 0.5f * stepUnits(), 1e-4)
        << "half the deflection past the dead zone, half speed";
}

TEST_F(KeyControl, TheShipStaysInThePlayAreaAndTurnsBackFromItsEdgeAtOnce) {
    Script(R"([{"t": 0, "keyDown": "A"}, {"t": 0, "keyDown": "DownArrow"}, {"t": 1.5, "keyUp": "A"},
               {"t": 1.5, "keyUp": "DownArrow"}, {"t": 1.5, "keyDown": "UpArrow"}, {"t": 1.6, "keyUp": "UpArrow"}])");
    Step(75);
    EXPECT_NEAR(at().x, -2.15f, 1e-5);
    EXPECT_NEAR(at().y, -4.78f, 1e-5);
    // The turn happens within one frame, so the finger never lifts and all five frames move the
    // ship. Travel pushed past the edge must not pile up, or the ship would first have to work it
    // off.
    Step(5);
    EXPECT_NEAR(at().x, -2.15f, 1e-5);
    EXPECT_NEAR(at().y, -4.78f + 5 * stepUnits(), 1e-4) << "moving up from the frame of the turn";
}

TEST_F(KeyControl, LosingTheWindowsFocusLiftsTheFinger) {
    // No key-up follows the key-down, so only the lost focus can end the drag. The count of 118
    // steps below matches a normal release.
    Script(R"([{"t": 0, "keyDown": "RightArrow"}, {"t": 0.2, "focusLost": true}])");
    Step(5);
    EXPECT_TRUE(control->dragging);
    Step(5);
    probe->scales.clear();
    Step();
    EXPECT_FALSE(control->dragging);
    Steps(200);
    ASSERT_EQ(probe->scales.size(), 101u + 17u) << "the battle glides to its pause";
}

// The touch's rule stays: without health there is nothing to drag.
TEST_F(KeyControl, AKeyTakesNoHoldWithoutHealth) {
    gm->lastHP = 0;
    engine::Time::SetTimeScale(0);
    const engine::Vector3 before = at();
    Script(R"([{"t": 0, "keyDown": "LeftArrow"}])");
    // The key stays held for all ten frames, so the refusal has to last and not just cover the
    // first press.
    Step(10);
    EXPECT_FALSE(control->dragging);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(at().x, before.x);
}

}  // namespace
