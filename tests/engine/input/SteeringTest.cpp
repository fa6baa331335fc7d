/*
 * Checks how held direction keys and a stick become a finger that presses on an object with a
 * DirectionalFinger and drags it as mouse button 0. Input is pushed or scripted into InputService,
 * the engine ticks, and ButtonWatcher keeps one character and one pointer position a frame: '.'
 * idle, D down, H held, U up. Index k therefore belongs to frame k + 1 of an engine. Ship closes
 * the loop by moving to the finger, which matters because the finger's lead is measured from its
 * object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine/input/DirectionalFinger.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "tests/engine/input/ButtonWatcher.h"

using namespace engine;

namespace {

// Without a camera a world unit is 96 logical pixels and world (0, 0) is the screen's centre.
constexpr Vector2 kCentre{270, 480};
constexpr float kSpeed = 480;             // pixels a second
constexpr float kFrame = 0.02f;           // seconds a frame
// 480 * 0.02 = 9.6 pixels, which is 0.1 world units.
constexpr float kStep = kSpeed * kFrame;  // pixels a frame at full deflection
constexpr float kUnitsPerPixel = 10.0f / 960;

using inputtest::ButtonWatcher;

// A ship that the finger drags: it takes the press and goes where the finger is.
class Ship : public Behaviour {
public:
    // When false the object stays put while the finger moves on, which shows how far ahead the
    // finger may run.
    bool follow = true;
    std::vector<std::string> calls;
    void OnMouseDown() override { calls.push_back("down@" + std::to_string(Time::frameCount())); }
    void OnMouseUp() override { calls.push_back("up@" + std::to_string(Time::frameCount())); }
    void Update() override {
        if (!follow || !Input::GetMouseButton(0)) return;
        const Vector2 p = Input::mousePosition().xy();
        // The inverse of the default view: pixel x 308.4 gives (308.4 - 270) / 96 = 0.4.
        transform().SetPosition({(p.x - kCentre.x) * kUnitsPerPixel, (p.y - kCentre.y) * kUnitsPerPixel, 0});
    }
};

struct SteeringFinger : ::testing::Test {
    Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    // Members are initialised in the order they are declared, so engine has to stay above the
    // watcher that is created from it.
    ButtonWatcher& watcher = engine.CreateGameObject("watcher").AddComponent<ButtonWatcher>();
    InputService& input = InputService::Get();

    // The collider lets the steered press reach OnMouseDown; DirectionalFinger is what makes the
    // directions steer at all.
    Ship& AddShip() {
        GameObject& go = engine.CreateGameObject("ship");
        go.AddComponent<BoxCollider2D>();
        go.AddComponent<DirectionalFinger>().speed = kSpeed;
        return go.AddComponent<Ship>();
    }
    void Script(const char* json) { input.AddScript(InputScript::Parse(json, "s.json")); }
    Vector2 last() const { return watcher.at.back(); }
};

TEST_F(SteeringFinger, HoldingADirectionPressesOnTheObjectAndDragsAtItsSpeed) {
    Ship& ship = AddShip();
    // One idle frame first, so the press falls in frame 2 and the log begins with '.'.
    engine.Tick(kFrame);
    input.PushKey(KeyCode::RightArrow, true);
    engine.Run(5, kFrame);
    input.PushKey(KeyCode::RightArrow, false);
    engine.Run(2, kFrame);
    EXPECT_EQ(watcher.seen, ".DHHHHU.");
    EXPECT_EQ(watcher.at[1], kCentre) << "the finger goes down on the object";
    // The press frame does not move, so at[2] is one step out (279.6) and at[5] four steps
    // (308.4).
    for (int k = 2; k <= 5; ++k) EXPECT_NEAR(watcher.at[std::size_t(k)].x, kCentre.x + kStep * float(k - 1), 1e-3) << k;
    EXPECT_EQ(watcher.at[6], watcher.at[5]) << "it lifts where it was";
    EXPECT_EQ(ship.calls, (std::vector<std::string>{"down@2", "up@7"}));
    EXPECT_NEAR(ship.transform().position().x, 4 * kStep * kUnitsPerPixel, 1e-5);
}

TEST(SteeringFingerKeys, TheArrowsAndWasdSteerAlikeAndADiagonalIsNoFaster) {
    // Each axis of a diagonal of length 1: three steps of 9.6 pixels give about 20.4 on each axis
    // and 28.8 along the diagonal, as far as a single key goes.
    const float d = std::sqrt(0.5f);
    struct Case {
        std::vector<KeyCode> keys;
        Vector2 direction;
    };
    const Case cases[] = {
        {{KeyCode::RightArrow}, {1, 0}},
        {{KeyCode::LeftArrow}, {-1, 0}},
        {{KeyCode::UpArrow}, {0, 1}},
        {{KeyCode::DownArrow}, {0, -1}},
        {{KeyCode::D}, {1, 0}},
        {{KeyCode::A}, {-1, 0}},
        {{KeyCode::W}, {0, 1}},
        {{KeyCode::S}, {0, -1}},
        {{KeyCode::UpArrow, KeyCode::RightArrow}, {d, d}},
        {{KeyCode::S, KeyCode::LeftArrow}, {-d, -d}},
        {{KeyCode::A, KeyCode::LeftArrow}, {-1, 0}},  // one direction held twice
    };
    for (const Case& c : cases) {
        // Each case needs an engine with no keys held: a Right left over from the first case would
        // cancel the Left of the second.
        Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
        auto& w = e.CreateGameObject("watcher").AddComponent<ButtonWatcher>();
        GameObject& ship = e.CreateGameObject("ship");
        // No collider here: the finger presses without one, and Ship follows by reading Input, not
        // by waiting for a callback.
        ship.AddComponent<DirectionalFinger>().speed = kSpeed;
        ship.AddComponent<Ship>();
        for (KeyCode k : c.keys) InputService::Get().PushKey(k, true);
        e.Run(4, kFrame);
        EXPECT_EQ(w.seen, "DHHH") << NameOf(c.keys[0]);
        const Vector2 moved = w.at[3] - kCentre;
        EXPECT_NEAR(moved.x, 3 * kStep * c.direction.x, 1e-3) << NameOf(c.keys[0]);
        EXPECT_NEAR(moved.y, 3 * kStep * c.direction.y, 1e-3) << NameOf(c.keys[0]);
    }
}

TEST_F(SteeringFinger, OppositeKeysCancelAndPressNothing) {
    AddShip();
    input.PushKey(KeyCode::LeftArrow, true);
    // One key from each set, so the arrows and the letters have to be summed before they can
    // cancel.
    input.PushKey(KeyCode::D, true);
    engine.Run(3, kFrame);
    EXPECT_EQ(watcher.seen, "...");
    EXPECT_EQ(input.steering(), Vector2(0, 0));
}

// The stick's first fifth is its dead zone; past it the speed grows to the full speed at the rim.
TEST_F(SteeringFinger, TheStickSteersPastItsDeadZoneAndNeverFasterThanFull) {
    struct Case {
        Vector2 stick;
        Vector2 steering;
    };
    const float d = std::sqrt(0.5f);
    // Past the dead zone the length is rescaled as (length - 0.2) / 0.8, so 0.6 gives 0.5 and
    // exactly 0.2 still gives 0. A length above 1 is cut to 1, which turns (1, 1) into (d, d). No
    // ship is needed, as steering() is worked out without a finger.
    const Case cases[] = {
        {{0.1f, 0}, {0, 0}},    {{0, -0.2f}, {0, 0}},     {{1, 0}, {1, 0}},
        {{0.6f, 0}, {0.5f, 0}}, {{0, -0.6f}, {0, -0.5f}}, {{1, 1}, {d, d}},  // the square's corner is the rim's
    };
    for (const Case& c : cases) {
        input.PushStick(c.stick);
        engine.Tick(kFrame);
        EXPECT_NEAR(input.steering().x, c.steering.x, 1e-5) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(input.steering().y, c.steering.y, 1e-5) << c.stick.x << "," << c.stick.y;
    }
    input.PushStick({1, 0});
    // Up and a full stick to the right add up to (1, 1), which is again cut to length 1.
    input.PushKey(KeyCode::UpArrow, true);
    engine.Tick(kFrame);
    EXPECT_NEAR(input.steering().magnitude(), 1, 1e-5) << "a key and the stick together are no faster";
    EXPECT_NEAR(input.steering().x, d, 1e-5);
}

TEST_F(SteeringFinger, AScriptedStickDragsAtItsDeflection) {
    AddShip();
    // The second stick event is off centre, but its length of about 0.11 is inside the dead zone,
    // so it lifts the finger in frame 6.
    Script(R"([{"t": 0.02, "stick": [0.6, 0]}, {"t": 0.1, "stick": [0.05, 0.1]}])");
    engine.Run(8, kFrame);
    EXPECT_EQ(watcher.seen, ".DHHHU..");
    // Deflection 0.6 steers at half speed: three steps of 4.8 pixels, x = 284.4.
    EXPECT_NEAR(watcher.at[4].x, kCentre.x + 3 * kStep * 0.5f, 1e-3);
}

TEST_F(SteeringFinger, WithoutADirectionalFingerTheDirectionsAreOnlyKeys) {
    input.PushKey(KeyCode::UpArrow, true);
    engine.Run(3, kFrame);
    EXPECT_EQ(watcher.seen, "...");
    EXPECT_FALSE(input.SteersFinger());
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
    Ship& ship = AddShip();
    engine.Tick(kFrame);
    EXPECT_TRUE(input.SteersFinger());
    EXPECT_EQ(watcher.seen, "...D") << "a held key steers once a finger is there";
    // The key is still held, so the lift in frame 5 comes from the object alone, and no new press
    // follows without an active DirectionalFinger.
    ship.gameObject().SetActive(false);
    engine.Run(2, kFrame);
    EXPECT_FALSE(input.SteersFinger());
    EXPECT_EQ(watcher.seen, "...DU.") << "the finger lifts with its object";
}

TEST_F(SteeringFinger, TheMouseAndRealFingersLeaveTheSteeredButtonAlone) {
    AddShip();
    input.PushKey(KeyCode::UpArrow, true);
    engine.Tick(kFrame);
    // While the finger is steered, button 0 ignores the mouse: this Up must not end the hold, nor
    // the Move shift the position. The real touch is listed beside it as a second finger.
    input.PushPointer(0, PointerPhase::Move, {10, 10});
    input.PushPointer(0, PointerPhase::Up, {10, 10});
    input.PushTouch(5, PointerPhase::Down, {20, 20});
    engine.Tick(kFrame);
    EXPECT_EQ(watcher.seen, "DH");
    EXPECT_NEAR(last().y, kCentre.y + kStep, 1e-3);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "the steering finger is the mouse's";
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(20, 20));
    input.PushKey(KeyCode::UpArrow, false);
    engine.Tick(kFrame);
    // Pushed only after a frame in which the steered finger lifted, so the mouse press is a fresh
    // D and not part of the old hold.
    input.PushPointer(0, PointerPhase::Down, {30, 30});
    engine.Tick(kFrame);
    EXPECT_EQ(watcher.seen, "DHUD") << "the mouse has the button again";
    EXPECT_EQ(last(), Vector2(30, 30));
}

TEST_F(SteeringFinger, AFingerHeldAgainstAnEdgeTurnsBackAtOnce) {
    Ship& ship = AddShip();
    ship.follow = false;  // the object stays, as a ship held at the edge of the play area does
    input.PushKey(KeyCode::RightArrow, true);
    engine.Run(20, kFrame);
    // The lead is capped at one frame plus 0.05 s of travel: 480 * 0.07 = 33.6 pixels. Without the
    // cap 19 steps would put the finger 182.4 pixels ahead.
    const float mostAhead = kSpeed * (kFrame + 0.05f);
    EXPECT_NEAR(last().x, kCentre.x + mostAhead, 1e-3);
    input.PushKey(KeyCode::RightArrow, false);
    // Both key changes fall in the same frame, so there is no frame without a direction and the
    // button stays down.
    input.PushKey(KeyCode::LeftArrow, true);
    engine.Run(2, kFrame);
    EXPECT_EQ(watcher.seen.substr(20), "HH") << "turning is no lift";
    // Two steps back from the object end at 250.8; counted from the finger's lead they would end
    // at 284.4.
    EXPECT_NEAR(last().x, kCentre.x - 2 * kStep, 1e-3) << "from the object, not from where the finger ran ahead";
}

TEST_F(SteeringFinger, LosingFocusLetsGoOfEverythingInAFrameOfItsOwn) {
    AddShip();
    input.PushKey(KeyCode::RightArrow, true);
    engine.Tick(kFrame);
    input.PushKey(KeyCode::Escape, true);
    input.PushPointer(1, PointerPhase::Down, {5, 5});
    input.PushTouch(9, PointerPhase::Down, {40, 40});
    input.PushStick({0, 1});
    // The releases wait for the next frame, because a key pressed and let go in one frame would
    // otherwise never show as down.
    input.LoseFocus();  // in the frame of these presses: they keep their down frame
    engine.Tick(kFrame);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    engine.Tick(kFrame);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::RightArrow));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetKey(KeyCode::RightArrow));
    EXPECT_EQ(input.steering(), Vector2(0, 0)) << "the stick is centred";
    // The steered finger and touch 9; both stay listed for the frame in which they end.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    engine.Run(2, kFrame);
    EXPECT_EQ(watcher.seen, "DHU..");
    EXPECT_EQ(Input::touchCount(), 0);
    // A mouse drag ends the same way.
    input.PushPointer(0, PointerPhase::Down, {100, 100});
    engine.Tick(kFrame);
    input.LoseFocus();
    engine.Tick(kFrame);
    EXPECT_EQ(watcher.seen, "DHU..DU");
    // The focus loss has already released the button, so this Up must not add a second U.
    input.PushPointer(0, PointerPhase::Up, {100, 100});  // the system's late release
    engine.Tick(kFrame);
    EXPECT_EQ(watcher.seen, "DHU..DU.");
}

TEST_F(SteeringFinger, AFocusLossAsAScriptEventAndItsDump) {
    // W goes down in frame 1 and the focus is lost in frame 3. The stick event would fall in frame
    // 4, which is not run.
    Script(R"([{"t": 0, "keyDown": "W"}, {"t": 0.04, "focusLost": true}, {"t": 0.06, "stick": [-0.5, 1]}])");
    engine.Run(2, kFrame);
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    engine.Tick(kFrame);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    const InputScript script = InputScript::Parse(
        R"([{"t": 0.5, "stick": [-0.5, 1]}, {"t": 1, "focusLost": true}, {"t": 2, "keyDown": "F11"}])", "s.json");
    // Parsing the dump again checks that the stick, focusLost and key events survive being written
    // out. The stick's range holds for each axis, so (-0.5, 1) is valid although it is longer than
    // 1.
    const InputScript again = InputScript::Parse(script.Dump(), "dump.json");
    ASSERT_EQ(again.events.size(), 3u);
    EXPECT_EQ(again.events[0].kind, InputScript::Kind::Stick);
    EXPECT_EQ(again.events[0].position, Vector2(-0.5f, 1));
    EXPECT_EQ(again.events[1].kind, InputScript::Kind::FocusLost);
    EXPECT_EQ(again.events[2].key, KeyCode::F11);
    // A stick value out of range, a stick that is no pair, and a focusLost that is not a boolean.
    for (const char* bad :
         {R"([{"t": 1, "stick": [2, 0]}])", R"([{"t": 1, "stick": 1}])", R"([{"t": 1, "focusLost": 1}])"})
        EXPECT_THROW(InputScript::Parse(bad, "s.json"), DataError) << bad;
}

// The keys and the stick are kept, not the finger they steer: the replay steers it again, frame
// for frame, from a ship that moves as it moved.
TEST(SteeringFingerRecording, ASteeredSessionReplaysFrameForFrame) {
    // Runs the same scene twice: with no script it pushes the inputs below and records them, with
    // a script it only replays. The watcher belongs to the engine, which ends with the call, so
    // the tuple takes copies.
    auto session = [](const InputScript* script) {
        Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
        auto& watcher = engine.CreateGameObject("watcher").AddComponent<ButtonWatcher>();
        GameObject& go = engine.CreateGameObject("ship");
        go.AddComponent<DirectionalFinger>().speed = kSpeed;
        go.AddComponent<Ship>();
        InputService& input = InputService::Get();
        if (script) input.AddScript(*script);
        else input.StartRecording();
        for (int frame = 0; frame < 40; ++frame) {
            if (!script) {
                switch (frame) {
                    case 2: input.PushKey(KeyCode::UpArrow, true); break;
                    case 5: input.PushKey(KeyCode::LeftArrow, true); break;
                    case 8: input.PushPointer(0, PointerPhase::Move, {5, 5}); break;  // ignored, not kept
                    case 9: input.PushKey(KeyCode::UpArrow, false); break;
                    case 12: input.PushKey(KeyCode::LeftArrow, false); break;
                    case 15: input.PushStick({0.7f, -0.3f}); break;
                    case 20: input.LoseFocus(); break;
                    case 24: input.PushKey(KeyCode::D, true); break;
                    case 30: input.PushKey(KeyCode::D, false); break;
                    default: break;
                }
            }
            // Uneven frame lengths make the test stricter: an event replayed a frame early or late
            // changes the log or the positions.
            engine.Tick(frame % 3 == 0 ? 0.0171f : 0.0163f);
        }
        return std::tuple{watcher.seen, watcher.at, input.recording().Dump()};
    };
    const auto [seen, at, dumped] = session(nullptr);
    // The key pushed before the third tick presses in that same tick, at index 2.
    EXPECT_EQ(seen.find('D'), 2u);
    EXPECT_EQ(dumped.find("\"move\""), std::string::npos) << dumped;
    const InputScript script = InputScript::Parse(dumped, "recorded.json");
    const auto replayed = session(&script);
    EXPECT_EQ(std::get<0>(replayed), seen);
    // Positions are compared exactly, without a tolerance, so the replay has to repeat the same
    // float arithmetic.
    EXPECT_EQ(std::get<1>(replayed), at);
}

}  // namespace
