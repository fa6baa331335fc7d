#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "engine/render/Bitmap.h"
#include "engine/render/Output.h"
#include "engine/render/Painter.h"

namespace engine {

class Log;

// Frames drawn by SDL's software renderer into memory, no display needed. Every `every`-th
// frame is drawn; with a folder it is written there as frame_NNNNNN.png (NNNNNN: frame count).
class CaptureOutput : public Output {
public:
    CaptureOutput(std::filesystem::path folder, int every, Log& log, int width = 540, int height = 960);
    ~CaptureOutput() override;
    CaptureOutput(const CaptureOutput&) = delete;
    CaptureOutput& operator=(const CaptureOutput&) = delete;

    bool WantsFrame(int frame) const override { return frame % every_ == 0; }
    Painter& painter() override { return *painter_; }
    void Present(int frame) override;

    Bitmap Snapshot() const;                 // the last frame drawn
    std::uint32_t Pixel(int x, int y) const; // 0xAARRGGBB of the last frame, y down
    int framesWritten() const { return written_; }
    const std::filesystem::path& lastFile() const { return lastFile_; }

private:
    std::filesystem::path folder_;
    int every_;
    Log& log_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    int written_ = 0;
    std::filesystem::path lastFile_;
};

}  // namespace engine
