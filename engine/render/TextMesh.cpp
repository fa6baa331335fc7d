#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"

namespace engine {

void TextMesh::Draw(DrawContext& ctx) {
    if (color.a <= 0) return;
    // Alpha is applied when drawing, so a fade does not lay the text out again.
    const float detail = ctx.painter.detail();
    const TextRequest want{text, {{color.r, color.g, color.b, 1}, false, fontSize}, anchor, 0, true, detail};
    const std::shared_ptr<const Bitmap>& image = pictures_.Get(ctx.graphics.fonts(), want);
    if (!image) return;
    float unit = characterSize / 100.0f / detail;
    float w = float(image->width) * unit, h = float(image->height) * unit;
    float x0 = -HorizontalOf(anchor) * w;
    float y1 = VerticalOf(anchor) * h;
    float y0 = y1 - h;
    const Transform& t = transform();
    Vector2 bl = ctx.view.ToPixels(t.TransformPoint({x0, y0, 0}));
    Vector2 br = ctx.view.ToPixels(t.TransformPoint({x0 + w, y0, 0}));
    Vector2 tr = ctx.view.ToPixels(t.TransformPoint({x0 + w, y1, 0}));
    Vector2 tl = ctx.view.ToPixels(t.TransformPoint({x0, y1, 0}));
    ctx.painter.DrawImage(image, OnWholePixels({bl, br, tr, tl}, detail), kWholeImage, {1, 1, 1, color.a});
}

}  // namespace engine
