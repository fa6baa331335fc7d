#pragma once

#include <array>
#include <cmath>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace engine {

// Four corners in output pixels (origin top-left, y down), in the order bottom-left,
// bottom-right, top-right, top-left of the picture; texture coordinates likewise, (0, 0) top-left.
using Corners = std::array<Vector2, 4>;
inline constexpr Corners kWholeImage{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};

// The corners moved together so that the top-left one sits on a whole pixel of the output, which
// has `detail` pixels to each of the painter's. A picture drawn at its own size (text) then puts
// each texel on one pixel, and every sampler shows the same glyphs; between pixels, a nearest
// sampler could take either of two texel rows along a row.
inline Corners OnWholePixels(Corners c, float detail = 1) {
    const Vector2 shift{std::round(c[3].x * detail) / detail - c[3].x, std::round(c[3].y * detail) / detail - c[3].y};
    for (Vector2& v : c) v += shift;
    return c;
}

// Where a frame is drawn: textured and plain quads, tinted, blended over what is there.
class Painter {
public:
    Painter(int width, int height) : width_(width), height_(height) {}
    virtual ~Painter() = default;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    virtual void Begin(Color background) = 0;
    virtual void End() = 0;
    virtual void DrawSprite(const Sprite& sprite, const Corners& at, const Corners& uv, Color tint) = 0;
    virtual void DrawImage(const std::shared_ptr<const Bitmap>& image, const Corners& at, const Corners& uv,
                           Color tint) = 0;
    virtual void Fill(const Corners& at, Color color) = 0;

    int width() const { return width_; }
    int height() const { return height_; }
    // Texels a picture should have to each of the painter's pixels to look sharp: more than 1
    // where the output shows the frame larger (a big or high-DPI window).
    virtual float detail() const { return 1; }
    virtual int drawCalls() const { return 0; }

private:
    int width_, height_;
};

}  // namespace engine
