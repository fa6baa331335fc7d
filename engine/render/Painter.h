#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace engine {

// Four corners in output pixels (origin top-left, y down), in the order bottom-left,
// bottom-right, top-right, top-left of the picture; texture coordinates likewise, (0, 0) top-left.
using Corners = std::array<Vector2, 4>;
inline constexpr Corners kWholeImage{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};

// A rectangle of output pixels (origin top-left): [x, x + width) by [y, y + height).
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vector2 p) const {
        return p.x >= float(x) && p.x < float(x + width) && p.y >= float(y) && p.y < float(y + height);
    }
    PixelRect Intersect(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

// The corners moved together so that the top-left one sits on a whole pixel of the output, which
// has `detail` pixels to each of the painter's. A picture drawn at its own size (text) then puts
// each texel on one pixel, and every sampler shows the same glyphs; between pixels, a nearest
// sampler could take either of two texel rows along a row.
inline Corners OnWholePixels(Corners c, float detail = 1) {
    const Vector2 shift{std::round(c[3].x * detail) / detail - c[3].x, std::round(c[3].y * detail) / detail - c[3].y};
    for (Vector2& v : c) v += shift;
    return c;
}

// Where a frame is drawn: textured and plain quads, tinted, blended over what is there, inside
// the clip rectangle when one is set.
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
    // Later quads draw only inside `clip` (nothing: the whole frame); Begin clears it.
    virtual void SetClip(const std::optional<PixelRect>& clip) = 0;

    int width() const { return width_; }
    int height() const { return height_; }
    // Texels a picture should have to each of the painter's pixels to look sharp: more than 1
    // where the output shows the frame larger (a big or high-DPI window).
    virtual float detail() const { return 1; }
    virtual int drawCalls() const { return 0; }

private:
    int width_, height_;
};

inline PixelRect PixelRect::Intersect(const PixelRect& o) const {
    const int left = std::max(x, o.x), top = std::max(y, o.y);
    const int right = std::min(x + width, o.x + o.width), bottom = std::min(y + height, o.y + o.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace engine
