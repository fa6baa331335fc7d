#include "engine/render/CaptureOutput.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/render/Texts.h"

namespace engine {

CaptureOutput::CaptureOutput(std::filesystem::path folder, int every, Log& log, int width, int height)
    : folder_(std::move(folder)), every_(std::max(1, every)), log_(log) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        std::string why = SDL_GetError();
        if (surface_) SDL_FreeSurface(surface_);
        throw std::runtime_error("software renderer: " + why);
    }
    painter_ = std::make_unique<Painter>(renderer_, width, height, log_);
}

CaptureOutput::~CaptureOutput() {
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

Bitmap CaptureOutput::Snapshot() const {
    Bitmap b(surface_->w, surface_->h);
    for (int y = 0; y < b.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) +
                                                                 std::ptrdiff_t(y) * surface_->pitch);
        for (int x = 0; x < b.width; ++x) b.At(x, y) = row[x] | 0xFF000000u;
    }
    return b;
}

std::uint32_t CaptureOutput::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) +
                                                             std::ptrdiff_t(y) * surface_->pitch);
    return row[x] | 0xFF000000u;
}

void CaptureOutput::Present(int frame) {
    SDL_RenderPresent(renderer_);
    if (folder_.empty()) return;
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06d.png", frame);
    std::filesystem::path file = folder_ / name;
    std::string error;
    if (!WritePng(file, Snapshot(), error)) {
        log_.Write(std::string(texts::kCaptureFailed) + ": " + error);
        return;
    }
    ++written_;
    lastFile_ = file;
}

}  // namespace engine
