#include "engine/render/WindowOutput.h"

#include "engine/render/Screen.h"
#include "engine/render/Texts.h"

namespace engine {

std::unique_ptr<WindowOutput> WindowOutput::Open(Log& log, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<WindowOutput> w(new WindowOutput());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    w->window_ = SDL_CreateWindow(texts::kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::width,
                                  Screen::height, SDL_WINDOW_RESIZABLE);
    if (w->window_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
    if (w->window_ && !w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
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

}  // namespace engine
