#pragma once

namespace engine {
class WindowOutput;
}

namespace app {

class Gamepads;

// Hands the window's pending SDL events to the engine: mouse, fingers, keys, gamepads and typed
// text to the input service, a lost focus as the input's LoseFocus, a close request to
// Application::Quit.
void PumpEvents(const engine::WindowOutput& window, Gamepads& pads);

}  // namespace app
