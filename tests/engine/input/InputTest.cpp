/*
 * Pushes pointer, touch, key, wheel and text events into the input service, runs frames and checks
 * what game code sees in each of them. Watcher components write one letter per frame, so a whole
 * sequence of presses can be compared as a string. Events wait in a queue until a frame takes
 * them, and a second change of the same button or key is left for a later frame. Scripts feed the
 * same input by unscaled time, and a recorded session has to replay identically through its text
 * form.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "tests/engine/input/ButtonWatcher.h"

using namespace engine;

namespace {

using inputtest::ButtonWatcher;

// The members are set up in the order they are declared: the engine has to exist before the
// watcher can be created in it and before the service is fetched.
struct InputFixture : ::testing::Test {
    Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    ButtonWatcher& watcher = engine.CreateGameObject("watcher").AddComponent<ButtonWatcher>();
    InputService& input = InputService::Get();
};

TEST_F(InputFixture, DownAndUpLastExactlyOneFrame) {
    engine.Tick(0.02f);
    input.PushPointer(0, PointerPhase::Down, {100, 200});
    engine.Run(3, 0.02f);
    input.PushPointer(0, PointerPhase::Move, {110, 210});
    input.PushPointer(0, PointerPhase::Up, {120, 220});
    engine.Run(2, 0.02f);
    // The first frame runs before the press, so the press is at index 1. The move and the release
    // are taken in the same frame, index 4, which therefore already shows the release position.
    EXPECT_EQ(watcher.seen, ".DHHU.");
    EXPECT_EQ(watcher.at[1], Vector2(100, 200));
    EXPECT_EQ(watcher.at[4], Vector2(120, 220));
}

TEST_F(InputFixture, ClickInsideOneFrameStillGivesADownFrameAndAnUpFrame) {
    input.PushPointer(0, PointerPhase::Down, {10, 10});
    input.PushPointer(0, PointerPhase::Up, {10, 10});
    input.PushPointer(0, PointerPhase::Down, {20, 20});
    input.PushPointer(0, PointerPhase::Up, {30, 30});
    engine.Run(5, 0.02f);
    // A button changes at most once per frame here, so the four events spread over four frames.
    // The second press keeps its place in the queue and is not merged with the first click.
    EXPECT_EQ(watcher.seen, "DUDU.");
    EXPECT_EQ(watcher.at[2], Vector2(20, 20));  // the later events waited with their positions
}

TEST_F(InputFixture, StrayEventsAndOtherButtons) {
    input.PushPointer(0, PointerPhase::Up, {1, 1});    // nothing was down
    input.PushPointer(1, PointerPhase::Down, {2, 2});  // the secondary button is its own
    input.PushPointer(7, PointerPhase::Down, {3, 3});  // no such button: only the position
    // One frame takes all three events, since only one of them changes a button, and the pointer
    // ends at the position of the last. Button numbers out of range read as not pressed.
    engine.Tick(0.02f);
    EXPECT_EQ(watcher.seen, ".");
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButtonDown(-1));
    EXPECT_EQ(Input::mousePosition(), Vector3(3, 3, 0));
    input.PushPointer(1, PointerPhase::Down, {2, 2});  // pressed again while held
    engine.Tick(0.02f);
    // A press of a button already held gives no second down edge, but the button still counts as
    // held.
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST_F(InputFixture, InputArrivesWhileThePauseStopsTime) {
    // With a time scale of 0 the game clock stands still, yet frames still run and unscaled time
    // goes on. Script times follow the unscaled clock, so an event is due in the first frame that
    // starts at or after its time.
    Time::SetTimeScale(0);
    input.AddScript(InputScript::Parse(R"([{"t": 0.05, "down": [5, 5]}, {"t": 0.1, "up": [5, 5]}])", "s.json"));
    engine.Run(6, 0.02f);
    EXPECT_EQ(watcher.seen, "...DHU");  // unscaled times 0.06 and 0.1
}

TEST_F(InputFixture, ScriptFileDrags) {
    input.LoadScript(LANEWING_SOURCE_DIR "/tests/engine/input/drag.json");
    engine.Run(14, 0.02f);
    // Frames start at unscaled 0, 0.02, ...: the press at 0.1 is seen in frame 6, the release at 0.2 in 11.
    EXPECT_EQ(watcher.seen, ".....DHHHHU...");
    EXPECT_EQ(watcher.at[5], Vector2(270, 480));
    // Index 7 is the eighth frame, which starts at 0.14. That is 0.04 into a drag of 0.1 seconds,
    // so 0.4 of the 96 pixels in x are done.
    EXPECT_NEAR(watcher.at[7].x, 270 + 96 * 0.4f, 1e-3f);
    // The pointer stays where it was released, although this frame comes after the release.
    EXPECT_EQ(watcher.at[11], Vector2(366, 672));
}

TEST_F(InputFixture, MouseIsFingerZero) {
    // With no button down the mouse is no touch at all; it becomes one with finger 0 only while
    // pressed, plus the one frame in which it ends.
    EXPECT_EQ(Input::touchCount(), 0);
    input.PushPointer(0, PointerPhase::Down, {50, 60});
    engine.Tick(0.02f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    engine.Tick(0.02f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    input.PushPointer(0, PointerPhase::Move, {55, 70});
    engine.Tick(0.02f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the way since the frame before: (55, 70) less (50, 60).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 10));
    input.PushPointer(0, PointerPhase::Up, {55, 70});
    engine.Tick(0.02f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    engine.Tick(0.02f);
    EXPECT_EQ(Input::touchCount(), 0);
    // The ended touch is gone in the next frame, so index 0 is out of range and throws instead of
    // giving an empty touch.
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputFixture, FirstRealFingerDrivesThePrimaryButton) {
    input.PushTouch(1000, PointerPhase::Down, {10, 10});
    input.PushTouch(2000, PointerPhase::Down, {20, 20});
    input.PushPointer(0, PointerPhase::Down, {99, 99});  // the system's copy of the finger as a mouse
    engine.Tick(0.02f);
    ASSERT_EQ(Input::touchCount(), 2);
    // System ids are replaced by small numbers in order of arrival. They start at 1 because 0 is
    // the mouse.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    // The first finger leads the pointer. Neither the second finger nor the mouse copy at (99, 99)
    // may move it.
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 10, 0));
    input.PushTouch(2000, PointerPhase::Move, {25, 25});
    input.PushTouch(2000, PointerPhase::Up, {25, 25});  // the second finger leaves: the button stays
    engine.Tick(0.02f);
    input.PushTouch(1000, PointerPhase::Up, {12, 12});
    input.PushPointer(0, PointerPhase::Up, {99, 99});
    engine.Run(2, 0.02f);
    // The release comes from the first finger alone, and the mouse copy's own release adds no
    // second edge.
    EXPECT_EQ(watcher.seen, "DHU.");
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, TextIsThereForOneFrame) {
    input.PushText("a");
    input.PushText("\xe4\xb8\xad");  // 中
    input.PushText("\b");
    engine.Tick(0.02f);
    // Text pushed between two frames is joined in order, and a backspace stays in it as a
    // character for the reader to apply.
    EXPECT_EQ(Input::inputString(), "a\xe4\xb8\xad\b");
    engine.Tick(0.02f);
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputFixture, ScriptedTextIsTypedAtItsTimeAndLeavesThePointerAlone) {
    input.AddScript(
        InputScript::Parse(R"([{"t": 0.03, "text": "LANE\u4e2d"}, {"t": 0.05, "down": [5, 5]}])", "s.json"));
    // Frames start at 0, 0.02, 0.04 and 0.06, so the text due at 0.03 appears in the third and the
    // press due at 0.05 in the fourth.
    engine.Tick(0.02f);
    engine.Tick(0.02f);
    EXPECT_EQ(Input::inputString(), "");
    engine.Tick(0.02f);
    EXPECT_EQ(Input::inputString(), "LANE\xe4\xb8\xad");
    EXPECT_EQ(watcher.seen, "...") << "typing is no press";
    engine.Tick(0.02f);
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(watcher.seen, "...D");
}

// What Update sees of the Escape key and the typed text, one entry a frame.
class KeyWatcher : public Behaviour {
public:
    // These lists grow together, so one index means the same frame in each.
    std::string seen;
    std::vector<std::string> typed;
    std::vector<float> wheel;
    void Update() override {
        bool d = Input::GetKeyDown(KeyCode::Escape), h = Input::GetKey(KeyCode::Escape),
             u = Input::GetKeyUp(KeyCode::Escape);
        // Down is tested first, so a frame with both edges would show as D, without a letter of
        // its own as in the button watcher.
        seen += d ? 'D' : u ? 'U' : h ? 'H' : '.';
        typed.push_back(Input::inputString());
        wheel.push_back(Input::mouseScrollDelta().y);
    }
};

TEST_F(InputFixture, KeysArePressedAndLetGoLikeButtons) {
    auto& keys = engine.CreateGameObject("keys").AddComponent<KeyWatcher>();
    input.PushKey(KeyCode::Escape, true);
    input.PushKey(KeyCode::Escape, true);  // a repeat while held
    engine.Run(2, 0.02f);
    input.PushKey(KeyCode::Escape, false);
    input.PushKey(KeyCode::Escape, true);  // let go and pressed again within one frame
    input.PushKey(KeyCode::Escape, false);
    input.PushKey(KeyCode::Return, false);  // never pressed
    engine.Run(4, 0.02f);
    // The repeated press adds no edge. Release, press and release then take one frame each, and
    // the release of a key that was never down leaves nothing behind.
    EXPECT_EQ(keys.seen, "DHUDU.");
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    EXPECT_EQ(watcher.seen, "......") << "keys are no pointer";
    input.AddScript(
        InputScript::Parse(R"([{"t": 0.15, "keyDown": "Escape"}, {"t": 0.15, "keyUp": "Escape"}])", "s.json"));
    engine.Run(4, 0.02f);
    // Six frames have run, so the next ones start at 0.12, 0.14, 0.16 and 0.18. Both events are
    // due at 0.15: the press lands in the third and the release waits for the fourth.
    EXPECT_EQ(keys.seen, "DHUDU...DU");
}

// A session's events, pushed as a window pushes them (several in a frame, some waiting for the
// next), are kept with their frame's time: replayed as a script in a fresh engine, every frame
// sees what it saw.
TEST(InputRecording, ARecordedSessionReplaysFrameForFrame) {
    // Runs the same frames in both roles: without a script it pushes the events and records them,
    // with one it pushes nothing and lets the script supply them. The watchers are created first
    // so that they see every frame. The lists are copied into the result, which stays valid
    // without the components.
    auto session = [](Engine& engine, const InputScript* script) {
        auto& buttons = engine.CreateGameObject("buttons").AddComponent<ButtonWatcher>();
        auto& keys = engine.CreateGameObject("keys").AddComponent<KeyWatcher>();
        InputService& input = InputService::Get();
        if (script) input.AddScript(*script);
        else input.StartRecording();
        // The last event is at frame 33, so the run ends with some quiet frames in which a late
        // replayed event would still show.
        for (int frame = 0; frame < 40; ++frame) {
            if (!script) {
                switch (frame) {
                    case 2:
                        input.PushPointer(0, PointerPhase::Down, {100.5f, 200.25f});
                        input.PushPointer(0, PointerPhase::Up, {101, 201});    // waits a frame
                        input.PushPointer(0, PointerPhase::Down, {120, 230});  // and this one two
                        break;
                    case 9: input.PushPointer(0, PointerPhase::Move, {140.125f, 250}); break;
                    case 12:
                        input.PushText("ab");
                        input.PushKey(KeyCode::Escape, true);
                        input.PushTouch(77, PointerPhase::Down, {10, 10});  // the mouse holds button 0
                        break;
                    case 13: input.PushKey(KeyCode::Escape, false); break;
                    case 15:
                        input.PushWheel(-1.25f);
                        input.PushWheel(0.1f);
                        break;
                    case 20: input.PushPointer(0, PointerPhase::Up, {150, 260}); break;
                    case 25: input.PushTouch(77, PointerPhase::Up, {12, 12}); break;
                    case 26: input.PushTouch(78, PointerPhase::Down, {30, 40}); break;
                    case 30: input.PushTouch(78, PointerPhase::Move, {35, 45}); break;
                    case 33: input.PushTouch(78, PointerPhase::Up, {35, 45}); break;
                    default: break;
                }
            }
            // Frames of uneven length, as a window's are.
            engine.Tick(frame % 3 == 0 ? 0.0171f : 0.0163f);
        }
        return std::tuple{buttons.seen, buttons.at, keys.seen, keys.typed, keys.wheel};
    };
    Engine first{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    const auto played = session(first, nullptr);
    // Equality alone would also hold for two runs that saw nothing, so this first makes sure that
    // the press of frame 2 arrived. Two wheel pushes within one frame must add up.
    EXPECT_EQ(std::get<0>(played).find('D'), 2u);
    EXPECT_EQ(std::get<4>(played).at(15), -1.25f + 0.1f);
    // The recording is read back from its text, so times and fractional positions must survive
    // being written out. It is fetched before the second engine is made, because the call does not
    // say which engine it means.
    const std::string dumped = InputService::Get().recording().Dump();
    const InputScript script = InputScript::Parse(dumped, "recorded.json");
    EXPECT_EQ(script.events.size(), InputService::Get().recording().events.size());
    Engine second{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    const auto replayed = session(second, &script);
    EXPECT_EQ(std::get<0>(replayed), std::get<0>(played));
    EXPECT_EQ(std::get<1>(replayed), std::get<1>(played));
    EXPECT_EQ(std::get<2>(replayed), std::get<2>(played));
    EXPECT_EQ(std::get<3>(replayed), std::get<3>(played));
    EXPECT_EQ(std::get<4>(replayed), std::get<4>(played));
}

TEST(InputScriptData, BadScriptsNameThePath) {
    struct Bad {
        const char* text;
        const char* message;
    };
    // The expected text is a part of the message, mostly the path to the faulty value: /1 is the
    // second event and /0/up/1 the second coordinate of the first one. The last two cases differ:
    // 1e300 still parses as a double but is too large for a pixel position, while 2e3030 already
    // overflows in the JSON parser and must still arrive as the same error type.
    const Bad cases[] = {
        {R"({"t": 1})", "s.json: /: expected a list"},
        {R"([{"t": 1, "down": [1, 2]}, {"down": [1, 2]}])", "s.json: /1: missing \"t\""},
        {R"([{"t": -1, "down": [1, 2]}])", "/0/t: a time must not be negative"},
        {R"([{"t": 1, "press": [1, 2]}])", "/0/press: unknown field"},
        {R"([{"t": 1, "down": [1, 2], "up": [1, 2]}])", "/0: an event is one of"},
        {R"([{"t": 1}])", "/0: an event needs down, move, up, drag, text, keyDown, keyUp, stick, focusLost or wheel"},
        {R"([{"t": 1, "wheel": "up"}])", "/0/wheel: expected a number"},
        {R"([{"t": 1, "wheel": 1e9}])", "/0/wheel: expected -1000 to 1000 notches"},
        {R"([{"t": 1, "keyDown": "Esc"}])", "/0/keyDown: expected a key name"},
        {R"([{"t": 1, "keyUp": 27}])", "/0/keyUp: expected a key name"},
        {R"([{"t": 1, "text": ""}])", "/0/text: expected a text that is not empty"},
        {R"([{"t": 1, "text": 7}])", "/0/text: expected a text"},
        {R"([{"t": 1, "move": [1]}])", "/0/move: expected [x, y]"},
        {R"([{"t": 1, "up": [1, "y"]}])", "/0/up/1: expected a number"},
        {R"([{"t": 1, "down": [1, 2], "button": 5}])", "/0/button: expected 0, 1 or 2"},
        {R"([{"t": 1, "drag": {"from": [0, 0], "to": [1, 1]}}])", "/0/drag: expected {"},
        {R"([{"t": 1, "drag": {"from": [0, 0], "to": [1, 1], "seconds": -2}}])", "/0/drag/seconds"},
        {R"([{"t": 1, )", "s.json"},
        {R"([{"t": 1, "down": [1e300, 2]}])", "/0/down/0: a number too large for screen pixels"},
        {R"([{"t": 2e3030, "down": [1, 2]}])", "s.json: [json.exception.out_of_range.406] number overflow"},
    };
    for (const Bad& c : cases) {
        try {
            InputScript::Parse(c.text, "s.json");
            // Reached only if parsing succeeds, so a bad script that is accepted counts as a
            // failure. An exception of another type is not caught here and fails the test as well.
            ADD_FAILURE() << c.text;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // A file that cannot be read gives the same error type as bad content, so a caller needs only
    // one handler.
    EXPECT_THROW(InputScript::Load("/nonexistent/script.json"), DataError);
}

}  // namespace
