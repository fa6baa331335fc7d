/*
 * Writes the software painter's finished frames to numbered PNG files and lets callers read pixels
 * back from the last one drawn.
 */
#include "engine/render/CaptureOutput.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/render/Texts.h"

namespace engine {

// every_ is kept at 1 or more because WantsFrame takes a remainder by it.
CaptureOutput::CaptureOutput(std::filesystem::path folder, int every, Log& log, int width, int height)
    : folder_(std::move(folder)), every_(std::max(1, every)), log_(log), painter_(width, height) {}

std::uint32_t CaptureOutput::Pixel(int x, int y) const {
    const Bitmap& f = painter_.frame();
    if (x < 0 || y < 0 || x >= f.width || y >= f.height) return 0;
    return f.At(x, y);
}

void CaptureOutput::Present(int frame) {
    // Without a folder the frame stays readable in memory and framesWritten does not change.
    if (folder_.empty()) return;
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06d.png", frame);
    std::string error;
    if (!WritePng(folder_ / name, painter_.frame(), error)) {
        log_.Write(std::string(texts::kCaptureFailed) + ": " + error, LogLevel::Error);
        return;
    }
    ++written_;
}

}  // namespace engine
