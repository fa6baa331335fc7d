#pragma once

#include <memory>
#include <optional>
#include <string>

#include <SDL2/SDL.h>

#include "engine/render/Output.h"
#include "engine/render/SdlPainter.h"

namespace engine {

class Log;

// How the window shows its frames.
struct WindowSettings {
    bool vsync = true;  // present in step with the display where the renderer can
};

// A resizable portrait window; the logical 540 x 960 screen is letterboxed inside it.
// Mouse events SDL reports for it are already in logical pixels.
class WindowOutput : public Output {
public:
    // Null, with the reason, when there is no display or no renderer.
    static std::unique_ptr<WindowOutput> Open(Log& log, const WindowSettings& settings, std::string& error);
    ~WindowOutput() override;
    WindowOutput(const WindowOutput&) = delete;
    WindowOutput& operator=(const WindowOutput&) = delete;

    bool WantsFrame(int) const override { return true; }
    Painter& painter() override { return *painter_; }
    void Present(int frame) override;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Frames a second of the display the window is on; 60 where the display does not say.
    double refreshRate() const;

private:
    WindowOutput() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
};

}  // namespace engine
