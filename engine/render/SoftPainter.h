#pragma once

#include "engine/render/Painter.h"

namespace engine {

// Draws into an opaque Bitmap on the CPU, sampling pictures directly (nearest texel), for
// captures without a display. Quads are two triangles with a top-left fill rule, so the
// halves of a quad, and quads sharing an edge, never draw a pixel twice.
class SoftPainter : public Painter {
public:
    SoftPainter(int width, int height);

    void Begin(Color background) override;
    void End() override {}
    void DrawSprite(const Sprite& sprite, const Corners& at, const Corners& uv, Color tint) override;
    void DrawImage(const std::shared_ptr<const Bitmap>& image, const Corners& at, const Corners& uv,
                   Color tint) override;
    void Fill(const Corners& at, Color color) override;
    void SetClip(const std::optional<PixelRect>& clip) override;

    const Bitmap& frame() const { return frame_; }

private:
    void Quad(const Bitmap* image, const Corners& at, const Corners& uv, Color tint);
    void Triangle(const Bitmap* image, const Vector2 p[3], const Vector2 t[3], const std::uint32_t tint[4]);
    Bitmap frame_;
    PixelRect clip_;
};

}  // namespace engine
