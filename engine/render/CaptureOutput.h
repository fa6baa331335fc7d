#pragma once

#include <filesystem>

#include "engine/render/Bitmap.h"
#include "engine/render/Output.h"
#include "engine/render/SoftPainter.h"

namespace engine {

class Log;

// Frames drawn on the CPU into memory, no display needed. Every `every`-th frame is drawn;
// with a folder it is written there as frame_NNNNNN.png (NNNNNN: the engine's frame count).
class CaptureOutput : public Output {
public:
    CaptureOutput(std::filesystem::path folder, int every, Log& log, int width = 540, int height = 960);

    bool WantsFrame(int frame) const override { return frame % every_ == 0; }
    Painter& painter() override { return painter_; }
    void Present(int frame) override;

    const Bitmap& frame() const { return painter_.frame(); }  // the last frame drawn
    std::uint32_t Pixel(int x, int y) const;                  // 0xAARRGGBB, y down; 0 outside
    int framesWritten() const { return written_; }

private:
    std::filesystem::path folder_;
    int every_;
    Log& log_;
    SoftPainter painter_;
    int written_ = 0;
};

}  // namespace engine
