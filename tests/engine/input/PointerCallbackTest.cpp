/*
 * Sets up small scenes in an Engine and checks which mouse callbacks an object gets and in which
 * frame. Pointer events come from a timed JSON script or go straight into InputService; the engine
 * then ticks and the logged calls are compared. Frames last 0.02 s, and a scripted event at time t
 * shows in frame t / 0.02 + 1, so one at 0.04 is seen in frame 3.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Logs each callback with its frame number, so one comparison checks both order and timing.
class Touchable : public Behaviour {
public:
    std::vector<std::string> calls;
    void OnMouseDown() override { calls.push_back("down@" + std::to_string(Time::frameCount())); }
    void OnMouseDrag() override { calls.push_back("drag@" + std::to_string(Time::frameCount())); }
    void OnMouseUp() override { calls.push_back("up@" + std::to_string(Time::frameCount())); }
};

struct Pointer : ::testing::Test {
    Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};

    // A 1 x 1 box centred at world (x, y).
    Touchable& Target(const char* name, float x, float y) {
        GameObject& go = engine.CreateGameObject(name);
        go.transform().SetPosition({x, y, 0});
        go.AddComponent<BoxCollider2D>();
        return go.AddComponent<Touchable>();
    }
    void Script(const char* json) { InputService::Get().AddScript(InputScript::Parse(json, "s.json")); }
};

using Calls = std::vector<std::string>;

// The player's ship at world (1, 2) is under screen (366, 672) for the default camera.
TEST_F(Pointer, ScriptedDragReachesTheColliderUnderThePointer) {
    Touchable& ship = Target("ship", 1, 2);
    Touchable& other = Target("other", -1, -2);
    // The move at 0.06 takes the pointer off the box in frame 4, yet the drags go on to frame 5:
    // the press picks the target, not the current position.
    Script(R"([{"t": 0.02, "down": [366, 672]}, {"t": 0.06, "move": [100, 100]}, {"t": 0.1, "up": [100, 100]}])");
    engine.Run(8, 0.02f);
    // Up goes to the object that took the press, wherever the pointer is then.
    EXPECT_EQ(ship.calls, (Calls{"down@2", "drag@3", "drag@4", "drag@5", "up@6"}));
    EXPECT_TRUE(other.calls.empty());
}

TEST_F(Pointer, MissesAndStandardCameraPlacement) {
    GameObject& cam = engine.CreateGameObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    Touchable& ship = Target("ship", 1, 2);
    // The press at (10, 10) hits nothing, so its release calls nothing either. The second lands on
    // the box's corner, (318 - 270) / 96 = 0.5 and (624 - 480) / 96 = 1.5, so an edge counts as
    // inside.
    Script(R"([{"t": 0, "down": [10, 10]}, {"t": 0.02, "up": [10, 10]},
               {"t": 0.04, "down": [318, 624]}, {"t": 0.06, "up": [318, 624]}])");
    engine.Run(4, 0.02f);
    EXPECT_EQ(ship.calls, (Calls{"down@3", "up@4"}));  // the box spans world x 0.5..1.5 (pixel 318 = 0.5)
    // The camera moved right by 1: the same screen point is world x 1.5.
    cam.transform().SetPosition({1, 0, -10});
    ship.calls.clear();
    // Pixel 270 is now world x 1, the ship's middle; before the camera moved it was x 0, a miss.
    Script(R"([{"t": 0.1, "down": [270, 672]}, {"t": 0.1, "up": [270, 672]}])");
    engine.Run(4, 0.02f);
    EXPECT_EQ(ship.calls, (Calls{"down@6", "up@7"}));  // the release at the same time waits a frame
}

TEST_F(Pointer, TouchWakesAPausedGame) {
    Touchable& ship = Target("ship", 0, 0);
    // Frames are still counted at time scale 0, hence "down@1".
    Time::SetTimeScale(0);
    InputService::Get().PushPointer(0, PointerPhase::Down, {270, 480});
    engine.Tick(0.02f);
    EXPECT_EQ(ship.calls, (Calls{"down@1"}));
}

TEST_F(Pointer, DisabledBehavioursAndDeactivatedTargetsGetNothingMore) {
    Touchable& ship = Target("ship", 0, 0);
    Touchable& off = ship.gameObject().AddComponent<Touchable>();
    // Shares the object and collider with ship, so only its disabled state can keep its list
    // empty.
    off.SetEnabled(false);
    InputService::Get().PushPointer(0, PointerPhase::Down, {270, 480});
    engine.Run(2, 0.02f);
    // The press is still held here, but frames 3 and 4 bring no drag and frame 5 no release.
    ship.gameObject().SetActive(false);
    engine.Run(2, 0.02f);
    InputService::Get().PushPointer(0, PointerPhase::Up, {270, 480});
    engine.Tick(0.02f);
    EXPECT_EQ(ship.calls, (Calls{"down@1", "drag@2"}));
    EXPECT_TRUE(off.calls.empty());
}

}  // namespace
