#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class InputService;
class Log;
}  // namespace engine

namespace app {

// Gamepads through SDL's game controller API: each one plugged in is opened. The d-pad comes as
// the arrow keys, A as Return, B as Escape, and the left stick as the input's stick (the last
// one moved; once a frame, however many events it sent).
class Gamepads {
public:
    explicit Gamepads(engine::Log& log);
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Takes a controller event; false for any other event.
    bool Handle(const SDL_Event& ev, engine::InputService& input);
    // The stick as the frame's events left it, when it moved.
    void Flush(engine::InputService& input);

private:
    struct Close {
        void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
    };
    bool ready_ = false;
    std::vector<std::unique_ptr<SDL_GameController, Close>> open_;
    engine::Vector2 stick_{};
    bool moved_ = false;
};

}  // namespace app
