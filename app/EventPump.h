#pragma once

namespace engine {
class WindowOutput;
}

namespace app {

// Hands the window's pending SDL events to the engine: mouse, fingers and typed text to the
// input service, a close request to Application::Quit.
void PumpEvents(const engine::WindowOutput& window);

}  // namespace app
