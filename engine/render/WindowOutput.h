#pragma once

#include <memory>
#include <optional>
#include <string>

#include <SDL2/SDL.h>

#include "engine/render/Output.h"
#include "engine/render/SdlPainter.h"

namespace engine {

class Log;

// Where a window sits on the desktop, in the desktop's coordinates (screen points).
struct WindowPlacement {
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool operator==(const WindowPlacement&) const = default;
};

// How the window shows its frames, and where it opens.
struct WindowSettings {
    bool vsync = true;  // present in step with the display where the renderer can
    // Where it was last; nothing, or a place no display shows enough of: 540 x 960, centred.
    std::optional<WindowPlacement> placement;
    bool fullscreen = false;  // over the whole display (the desktop's resolution, no mode change)
};

// A resizable portrait window; the logical 540 x 960 screen is letterboxed inside it. It draws
// at the display's own pixels where they are finer than points (a high-DPI display). Mouse
// events SDL reports for it are already in logical pixels.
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

    bool fullscreen() const;
    // Into or out of fullscreen; out of it the window goes back to where it was. False, with
    // the window as it was, when the system refuses.
    bool SetFullscreen(bool on);
    // Where the window sits when it is not fullscreen (in fullscreen, where it will go back to).
    WindowPlacement windowedPlacement() const;

    // Whether a placement shows enough of the window on some display to be found and moved.
    static bool OnSomeDisplay(const WindowPlacement& p);

private:
    WindowOutput() = default;
    WindowPlacement current() const;
    SDL_Window* window_ = nullptr;
    WindowPlacement windowed_;  // the place before fullscreen
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
};

}  // namespace engine
