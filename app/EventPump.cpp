/*
 * Drains SDL's event queue once per call and turns the events it knows into pushes on the engine's
 * input service, in the order they arrived. The gamepads are offered each event first; what they
 * decline goes through the small mapping functions for button, key, phase and point. Mouse and
 * finger positions both end up in the engine's screen coordinates, with y growing up. The gamepad
 * stick is held back until the queue is empty, so its flush has to stay after the loop.
 */
#include "app/EventPump.h"

#include <SDL2/SDL.h>

#include <optional>

#include "app/Gamepads.h"
#include "engine/input/InputService.h"
#include "engine/render/Application.h"
#include "engine/render/Screen.h"
#include "engine/render/WindowOutput.h"

namespace app {

namespace {
// Right comes before middle here, so SDL's own numbers (middle 2, right 3) cannot be passed
// through by arithmetic. Side buttons give -1, which the caller drops.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

// SDL reports mouse events in logical pixels from the top; the engine's screen grows up.
engine::Vector2 ScreenPoint(float x, float y) { return {x, float(engine::Screen::height) - y}; }

// Fingers come as fractions of the window; the letterboxed logical screen sits inside it.
engine::Vector2 FingerPoint(const engine::WindowOutput& window, float fx, float fy) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window.window(), &w, &h);
    float lx = 0, ly = 0;
    // The fractions become window coordinates first, since that is what SDL's conversion takes: in
    // a window 540 wide, 0.5 turns into 270. The conversion then undoes the renderer's scale and
    // letterbox. A touch on the bars comes out beyond the logical screen's edges and is not
    // clamped.
    SDL_RenderWindowToLogical(window.renderer(), int(fx * float(w)), int(fy * float(h)), &lx, &ly);
    return ScreenPoint(lx, ly);
}

// Position is looked up before meaning: on an AZERTY keyboard the key printed Z sits at scancode W
// and gives W. An empty result means that no key is pushed.
std::optional<engine::KeyCode> KeyOf(const SDL_Keysym& key) {
    // The left hand's arrows where a QWERTY keyboard has them, whatever the layout prints there.
    switch (key.scancode) {
        case SDL_SCANCODE_W: return engine::KeyCode::W;
        case SDL_SCANCODE_A: return engine::KeyCode::A;
        case SDL_SCANCODE_S: return engine::KeyCode::S;
        case SDL_SCANCODE_D: return engine::KeyCode::D;
        default: break;
    }
    switch (key.sym) {
        case SDLK_ESCAPE: return engine::KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return engine::KeyCode::Return;
        case SDLK_BACKSPACE: return engine::KeyCode::Backspace;
        case SDLK_TAB: return engine::KeyCode::Tab;
        case SDLK_SPACE: return engine::KeyCode::Space;
        case SDLK_UP: return engine::KeyCode::UpArrow;
        case SDLK_DOWN: return engine::KeyCode::DownArrow;
        case SDLK_LEFT: return engine::KeyCode::LeftArrow;
        case SDLK_RIGHT: return engine::KeyCode::RightArrow;
        case SDLK_LALT:
        case SDLK_RALT: return engine::KeyCode::Alt;
        case SDLK_F11: return engine::KeyCode::F11;
        default: return std::nullopt;
    }
}

engine::PointerPhase PhaseOf(Uint32 type) {
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) return engine::PointerPhase::Down;
    if (type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP) return engine::PointerPhase::Up;
    return engine::PointerPhase::Move;
}
}  // namespace

void PumpEvents(const engine::WindowOutput& window, Gamepads& pads) {
    auto& input = engine::InputService::Get();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        if (pads.Handle(ev, input)) continue;
        switch (ev.type) {
            case SDL_QUIT: engine::Application::Quit(); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                int b = ButtonIndex(ev.button.button);
                // SDL can also make mouse events out of touches, marked with this id. Let through,
                // they would report one finger twice, as a pointer and as a touch.
                if (b < 0 || ev.button.which == SDL_TOUCH_MOUSEID) break;  // fingers come below
                input.PushPointer(b, PhaseOf(ev.type), ScreenPoint(float(ev.button.x), float(ev.button.y)));
                break;
            }
            case SDL_MOUSEMOTION:
                if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
                // Motion belongs to no button, so it goes to index 0, the left button's.
                input.PushPointer(0, engine::PointerPhase::Move, ScreenPoint(float(ev.motion.x), float(ev.motion.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                input.PushTouch(static_cast<long long>(ev.tfinger.fingerId), PhaseOf(ev.type),
                                FingerPoint(window, ev.tfinger.x, ev.tfinger.y));
                break;
            case SDL_MOUSEWHEEL: {
                if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
                const float notches = float(ev.wheel.y);
                // A flipped wheel reports its values with the opposite sign; negating restores the
                // usual one, so -2 is pushed as 2.
                input.PushWheel(ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
                break;
            }
            case SDL_TEXTINPUT: input.PushText(ev.text.text); break;
            case SDL_WINDOWEVENT:
                // Keys and buttons let go of elsewhere never come back up here.
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.LoseFocus();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const auto key = KeyOf(ev.key.keysym);
                // A held key's repeats are no new presses, but they still type.
                if (key && !ev.key.repeat) input.PushKey(*key, ev.type == SDL_KEYDOWN);
                // Text is typed on the press only. An empty `key` equals neither code below, so
                // unmapped keys type nothing here.
                if (ev.type == SDL_KEYUP) break;
                // The input fields read these two as typed text (Alt+Return is the window's).
                if (key == engine::KeyCode::Backspace) input.PushText("\b");
                else if (key == engine::KeyCode::Return && !(ev.key.keysym.mod & KMOD_ALT)) input.PushText("\n");
                break;
            }
            default: break;
        }
    }
    pads.Flush(input);
}

}  // namespace app
