#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/render/Painter.h"

namespace engine {

class Log;

// Draws textured and plain quads through an SDL renderer (a window's or a software one),
// batching consecutive quads of one texture into one call. Sprites share atlas pages.
class SdlPainter : public Painter {
public:
    SdlPainter(SDL_Renderer* renderer, int width, int height, Log& log);
    ~SdlPainter() override;

    // Samples the nearest texel while the renderer shows the frame at its own size (where a
    // filter would only blur what lies between pixels, and the capture draws the same), and
    // filters once the window is scaled.
    void Begin(Color background) override;
    void End() override;  // flushes; drops textures of pictures not drawn this frame

    void DrawSprite(const Sprite& sprite, const Corners& at, const Corners& uv, Color tint) override;
    void DrawImage(const std::shared_ptr<const Bitmap>& image, const Corners& at, const Corners& uv,
                   Color tint) override;
    void Fill(const Corners& at, Color color) override;
    void SetClip(const std::optional<PixelRect>& clip) override;
    int drawCalls() const override { return lastCalls_; }

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int x = 0, shelfY = 0, shelfH = 0;
    };
    struct Slot {
        int page = -1;
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct Dynamic {
        std::weak_ptr<const Bitmap> image;
        SDL_Texture* texture = nullptr;
        std::uint64_t frame = 0;
    };
    const Slot* SlotOf(const Sprite& sprite);
    SDL_Texture* Upload(const Bitmap& image);
    void UseScaleMode(SDL_ScaleMode mode);
    void Quad(SDL_Texture* texture, const Corners& at, const Corners& uv, Color tint);
    void Flush();

    SDL_Renderer* renderer_;
    Log& log_;
    int maxTexture_ = 2048;
    std::vector<Page> pages_;
    std::unordered_map<const Bitmap*, Slot> slots_;
    std::unordered_map<const Bitmap*, Dynamic> dynamic_;
    std::uint64_t frame_ = 0;
    SDL_ScaleMode scaleMode_ = SDL_ScaleModeLinear;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int calls_ = 0, lastCalls_ = 0;
    std::optional<PixelRect> clip_;
};

}  // namespace engine
