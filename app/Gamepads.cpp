/*
 * Opens game controllers as SDL announces them and translates their events into engine input.
 * Buttons are pushed at once as keys, while the left stick is only remembered and goes out in
 * Flush. A caller therefore passes its events to Handle and calls Flush after the last one. The
 * pads share one stick value.
 */
#include "app/Gamepads.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/Texts.h"
#include "engine/core/Log.h"
#include "engine/input/InputService.h"

namespace app {

namespace {

// Buttons without a key, such as X or the shoulders, push nothing, yet Handle still counts their
// events as taken.
std::optional<engine::KeyCode> KeyOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return engine::KeyCode::UpArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return engine::KeyCode::DownArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return engine::KeyCode::LeftArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return engine::KeyCode::RightArrow;
        case SDL_CONTROLLER_BUTTON_A: return engine::KeyCode::Return;
        case SDL_CONTROLLER_BUTTON_B: return engine::KeyCode::Escape;
        default: return std::nullopt;
    }
}

// SDL's axis runs from -32768 to 32767, so the lowest value divides to just past -1 and the clamp
// cuts it back; 16384 gives about 0.5.
float Axis(SDL_GameController* c, SDL_GameControllerAxis axis) {
    return std::clamp(float(SDL_GameControllerGetAxis(c, axis)) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

Gamepads::Gamepads(engine::Log& log) {
    ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!ready_) log.Write(std::string(texts::kNoGamepads) + " " + SDL_GetError(), engine::LogLevel::Warning);
}

Gamepads::~Gamepads() {
    // The controllers have to be closed while the subsystem is still up. Left to the member's own
    // destruction, they would be closed after the quit below.
    open_.clear();
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::Handle(const SDL_Event& ev, engine::InputService& input) {
    switch (ev.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Those plugged in before the start come this way too.
            if (SDL_GameController* c = SDL_GameControllerOpen(ev.cdevice.which)) open_.emplace_back(c);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            // On removal `which` is an instance id, while on arrival it is a device index, so the
            // pad is found through its joystick. Erasing it also closes it.
            std::erase_if(open_, [&](const auto& c) {
                return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c.get())) == ev.cdevice.which;
            });
            // A pad pulled out mid-drag lets go.
            stick_ = {};
            moved_ = true;
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto key = KeyOf(ev.cbutton.button)) input.PushKey(*key, ev.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                // The event tells of one axis, but both are read, so the pair always comes from
                // the same pad.
                if (SDL_GameController* c = SDL_GameControllerFromInstanceID(ev.caxis.which)) {
                    // SDL's y grows down, the engine's up.
                    stick_ = {Axis(c, SDL_CONTROLLER_AXIS_LEFTX), -Axis(c, SDL_CONTROLLER_AXIS_LEFTY)};
                    moved_ = true;
                }
            }
            return true;
        default: return false;
    }
}

void Gamepads::Flush(engine::InputService& input) {
    if (!moved_) return;
    moved_ = false;
    input.PushStick(stick_);
}

}  // namespace app
