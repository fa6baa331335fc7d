/*
 * Opens an SDL window with a renderer and a painter, shows finished frames, and switches between
 * windowed and fullscreen. Open builds the object step by step, and if no renderer can be made the
 * destructor releases whatever exists so far. windowed_ remembers where the window belongs outside
 * fullscreen; SetFullscreen saves and restores it, so mode changes should go through that method.
 */
#include "engine/render/WindowOutput.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Texts.h"

namespace engine {

namespace {
constexpr double kAssumedRefreshRate = 60;
// A window counts as found when this much of it lies on a display (all of it, when smaller).
constexpr int kVisibleSide = 100;
constexpr int kSmallestSide = 135;  // a quarter of the logical width
}  // namespace

// The visible part must lie on one display; parts on two are not added up. On a display 1920 wide
// starting at 0, a window at x 1850 shows 70 pixels, under the 100 needed, and is not found there.
bool WindowOutput::OnSomeDisplay(const WindowPlacement& p) {
    if (p.width < kSmallestSide || p.height < kSmallestSide) return false;
    const SDL_Rect window{p.x, p.y, p.width, p.height};
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
        SDL_Rect bounds{}, seen{};
        if (SDL_GetDisplayBounds(d, &bounds) != 0 || !SDL_IntersectRect(&window, &bounds, &seen)) continue;
        if (seen.w >= std::min(kVisibleSide, p.width) && seen.h >= std::min(kVisibleSide, p.height)) return true;
    }
    return false;
}

std::unique_ptr<WindowOutput> WindowOutput::Open(Log& log, const WindowSettings& settings, std::string& error) {
    // Without a GPU, Mesa's software rasteriser spreads each frame over every core; a 540 x 960
    // frame costs more in hand-offs that way than on one thread. A value the user set wins.
    setenv("LP_NUM_THREADS", "1", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<WindowOutput> w(new WindowOutput());
    // SDL reads this hint when a texture is created, so it is set before the painter exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    WindowPlacement at{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), Screen::width, Screen::height};
    if (settings.placement && OnSomeDisplay(*settings.placement)) at = *settings.placement;
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    w->window_ = SDL_CreateWindow(texts::kWindowTitle, at.x, at.y, at.width, at.height, flags);
    const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (w->window_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (w->window_ && !w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE | vsync);
    // The last try drops vsync, in case that flag is what made the software renderer fail.
    if (w->window_ && !w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        // The message is copied before w is destroyed, as the SDL calls in its destructor could
        // replace it.
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->renderer_, &info);
    log.Write(std::string(texts::kWindowRenderer) + " " + (info.name ? info.name : "?") +
                  ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ", no vsync") + ", " +
                  std::to_string(int(w->refreshRate())) + " Hz",
              LogLevel::Debug);
    // Drawing keeps using Screen coordinates at any window size; SDL scales the result and adds
    // bars when the proportions differ.
    SDL_RenderSetLogicalSize(w->renderer_, Screen::width, Screen::height);
    w->windowed_ = w->current();
    if (settings.fullscreen) {
        // Opened over the display: it goes back to where it was before, or centred.
        SDL_Rect display{0, 0, Screen::width, Screen::height};
        // The rectangle is filled in beforehand, so a failed query still leaves usable numbers. On
        // a 1920 x 1080 display at the origin, a 540 x 960 window is centred at (690, 60).
        SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(w->window_)), &display);
        w->windowed_ =
            settings.placement && OnSomeDisplay(*settings.placement)
                ? *settings.placement
                : WindowPlacement{display.x + (display.w - Screen::width) / 2,
                                  display.y + (display.h - Screen::height) / 2, Screen::width, Screen::height};
    }
    w->painter_ = std::make_unique<SdlPainter>(w->renderer_, Screen::width, Screen::height, log);
    SDL_StartTextInput();
    return w;
}

WindowOutput::~WindowOutput() {
    // The order matters: the painter was built on the renderer, and the renderer belongs to the
    // window, so each goes before what it depends on.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowOutput::Present(int) { SDL_RenderPresent(renderer_); }

WindowPlacement WindowOutput::current() const {
    WindowPlacement p;
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    SDL_GetWindowSize(window_, &p.width, &p.height);
    return p;
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test also holds for the desktop mode
// used here.
bool WindowOutput::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

bool WindowOutput::SetFullscreen(bool on) {
    // Without this return, a second call with true would save the fullscreen size as the windowed
    // one.
    if (on == fullscreen()) return true;
    if (on) windowed_ = current();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
    // A window opened in fullscreen gets the placement that Open worked out; otherwise it returns
    // to the one saved on entering.
    if (!on) {
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    return true;
}

// In fullscreen SDL would report the size of the display, so the remembered placement is given
// instead.
WindowPlacement WindowOutput::windowedPlacement() const { return fullscreen() ? windowed_ : current(); }

double WindowOutput::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    // SDL reports a rate of 0 when it is unknown; callers still get a positive number.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
        return kAssumedRefreshRate;
    return mode.refresh_rate;
}

}  // namespace engine
