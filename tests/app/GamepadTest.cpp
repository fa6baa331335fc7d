/*
 * Tests gamepad input through a virtual SDL joystick, and the reading of saved window settings
 * from a file. The Pad fixture plugs the device in, and its Pump carries SDL's queued events
 * through app::Gamepads into the shared InputService before ticking the engine once. Tests change
 * the device's state, pump, then read the result from Input or InputService. The WindowState test
 * needs neither the device nor the engine.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Gamepads.h"
#include "app/WindowState.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/time/Engine.h"
#include "tests/TempDir.h"

namespace {

// A gamepad that SDL makes up (its virtual joystick), plugged in and worked as a player would.
struct Pad : ::testing::Test {
    // Declared before `pads`, which is built with this engine's log; members are constructed in
    // declaration order.
    engine::Engine engine{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    app::Gamepads pads{engine.log()};
    int device = -1;
    SDL_Joystick* joystick = nullptr;

    // A failed attach or open leaves `joystick` null, which the tests assert on before using it.
    // The closing Pump takes in the events raised by plugging in, so a test starts with the device
    // already announced.
    Pad() {
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        if (device >= 0) joystick = SDL_JoystickOpen(device);
        Pump();
    }
    // Each step is undone only if it is still in force: the unplugging test resets both members
    // after doing this itself.
    ~Pad() override {
        if (joystick) SDL_JoystickClose(joystick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
    }
    // The frame's events as the window hands them over, then one frame.
    void Pump() {
        SDL_Event ev;
        auto& input = engine::InputService::Get();
        while (SDL_PollEvent(&ev)) pads.Handle(ev, input);
        // Flush comes after the queue is drained and before the tick, so the frame sees the input
        // of all its events.
        pads.Flush(input);
        engine.Tick(0.02f);
    }
    void Button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick, b, down ? SDL_PRESSED : SDL_RELEASED);
        // A virtual joystick's new state becomes events only on an update; without this call Pump
        // would find nothing to poll.
        SDL_JoystickUpdate();
        Pump();
    }
};

TEST_F(Pad, TheDpadAndTheButtonsComeAsTheirKeys) {
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    struct Case {
        SDL_GameControllerButton button;
        engine::KeyCode key;
    };
    const Case cases[] = {{SDL_CONTROLLER_BUTTON_DPAD_UP, engine::KeyCode::UpArrow},
                          {SDL_CONTROLLER_BUTTON_DPAD_DOWN, engine::KeyCode::DownArrow},
                          {SDL_CONTROLLER_BUTTON_DPAD_LEFT, engine::KeyCode::LeftArrow},
                          {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, engine::KeyCode::RightArrow},
                          {SDL_CONTROLLER_BUTTON_A, engine::KeyCode::Return},
                          {SDL_CONTROLLER_BUTTON_B, engine::KeyCode::Escape}};
    // Each press and release gets a frame of its own, so the down and up edges can be checked
    // separately.
    for (const Case& c : cases) {
        Button(c.button, true);
        EXPECT_TRUE(engine::Input::GetKeyDown(c.key)) << engine::NameOf(c.key);
        Button(c.button, false);
        EXPECT_TRUE(engine::Input::GetKeyUp(c.key)) << engine::NameOf(c.key);
    }
    // X is still held during the loop, and GetKey looks at held keys rather than edges, so this
    // shows that X stands for no key at all.
    Button(SDL_CONTROLLER_BUTTON_X, true);
    for (std::size_t k = 0; k < engine::kKeyCodeCount; ++k) EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode(k)));
}

TEST_F(Pad, TheLeftStickIsTheInputsStickAndUnpluggingCentresIt) {
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
    SDL_JoystickUpdate();
    Pump();
    // SDL's vertical axis is negative upwards while steering is positive upwards. Full right and
    // full up would be (1, 1), of length 1.41; the expected 0.7071 on each axis is that push cut
    // to length 1.
    const engine::Vector2 s = engine::InputService::Get().steering();
    EXPECT_NEAR(s.x, std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(s.y, std::sqrt(0.5f), 1e-4);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTX, 32767);  // the other stick does not steer
    // The left stick's x goes back to 0 so that a nonzero steering x could come only from the
    // right stick. Its y stays pushed up.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SDL_JoystickUpdate();
    Pump();
    EXPECT_NEAR(engine::InputService::Get().steering().x, 0, 1e-4);
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    SDL_JoystickDetachVirtual(device);
    device = -1;
    // The stick was still up when the device went away, so the zero below comes from handling the
    // removal, not from a stick already at rest.
    Pump();
    EXPECT_EQ(engine::InputService::Get().steering(), engine::Vector2(0, 0));
}

TEST(WindowState, ASavedPlaceIsReadAndABrokenOneIsAWarningAndTheDefaults) {
    tests::TempDir dir("window-state");
    engine::Log log;
    log.echo = false;
    const auto file = dir / "window.json";
    EXPECT_FALSE(app::LoadWindowSettings(file, log).placement) << "no file: the defaults, quietly";
    EXPECT_TRUE(log.lines().empty());
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is loaded. The negative x is a valid place.
    std::ofstream(file) << R"({"x": -10, "y": 20, "width": 700, "height": 900, "fullscreen": true})";
    const auto read = app::LoadWindowSettings(file, log);
    ASSERT_TRUE(read.placement);
    EXPECT_EQ(*read.placement, (engine::WindowPlacement{-10, 20, 700, 900}));
    EXPECT_TRUE(read.fullscreen);
    // In turn: not an object, a zero width, no fullscreen entry, a fractional x, a width far too
    // large, and JSON that breaks off.
    for (const char* bad : {"[1, 2]", R"({"x": 1, "y": 2, "width": 0, "height": 9, "fullscreen": false})",
                            R"({"x": 1, "y": 2, "width": 5, "height": 9})",
                            R"({"x": 1.5, "y": 2, "width": 5, "height": 9, "fullscreen": false})",
                            R"({"x": 1, "y": 2, "width": 99999999, "height": 9, "fullscreen": false})", "{"}) {
        std::ofstream(file) << bad;
        // Cleared for each case, so the count below is that case's own single warning.
        log.Clear();
        const auto settings = app::LoadWindowSettings(file, log);
        EXPECT_FALSE(settings.placement) << bad;
        EXPECT_FALSE(settings.fullscreen) << bad;
        EXPECT_EQ(log.lines().size(), 1u) << bad;
    }
}

}  // namespace
