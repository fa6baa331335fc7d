#include "engine/render/WindowOutput.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Texts.h"

namespace engine {

namespace {
constexpr double kAssumedRefreshRate = 60;
}  // namespace

std::unique_ptr<WindowOutput> WindowOutput::Open(Log& log, const WindowSettings& settings, std::string& error) {
    // Without a GPU, Mesa's software rasteriser spreads each frame over every core; a 540 x 960
    // frame costs more in hand-offs that way than on one thread. A value the user set wins.
    setenv("LP_NUM_THREADS", "1", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<WindowOutput> w(new WindowOutput());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    w->window_ = SDL_CreateWindow(texts::kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::width,
                                  Screen::height, SDL_WINDOW_RESIZABLE);
    const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (w->window_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (w->window_ && !w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE | vsync);
    if (w->window_ && !w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->renderer_, &info);
    log.Write(std::string(texts::kWindowRenderer) + " " + (info.name ? info.name : "?") +
                  ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ", no vsync") + ", " +
                  std::to_string(int(w->refreshRate())) + " Hz",
              LogLevel::Debug);
    SDL_RenderSetLogicalSize(w->renderer_, Screen::width, Screen::height);
    w->painter_ = std::make_unique<SdlPainter>(w->renderer_, Screen::width, Screen::height, log);
    SDL_StartTextInput();
    return w;
}

WindowOutput::~WindowOutput() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowOutput::Present(int) { SDL_RenderPresent(renderer_); }

double WindowOutput::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
        return kAssumedRefreshRate;
    return mode.refresh_rate;
}

}  // namespace engine
