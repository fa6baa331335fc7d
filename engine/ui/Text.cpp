#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"

namespace engine {

// Draws the label from a cached picture, placed in the rectangle by alignment.
void Text::DrawUi(DrawContext& ctx, const Canvas& canvas) {
    if (color.a <= 0) return;
    RectTransform::Rect r = rect();
    const float detail = ctx.painter.detail();
    // The request is made opaque and the alpha applied when drawing, so a fade asks for the same
    // picture throughout.
    const TextRequest want{text,
                           {{color.r, color.g, color.b, 1}, false, fontSize},
                           alignment,
                           std::max(0, int(std::floor(r.width))),
                           supportRichText,
                           detail};
    const std::shared_ptr<const Bitmap>& image = pictures_.Get(ctx.graphics.fonts(), want);
    if (!image) return;
    // The picture is in detailed pixels: at detail 2, one 200 wide covers 100 units.
    float w = float(image->width) / detail, h = float(image->height) / detail;
    float x = r.x + (r.width - w) * HorizontalOf(alignment);
    // Here y grows upwards, so the spare height is taken off the rectangle's top edge.
    float top = r.y + r.height - (r.height - h) * VerticalOf(alignment);
    ctx.painter.DrawImage(image, OnWholePixels(PixelCorners(canvas, {x, top - h, w, h}), detail), kWholeImage,
                          Color{1, 1, 1, color.a} * ctx.tint);
}

}  // namespace engine
