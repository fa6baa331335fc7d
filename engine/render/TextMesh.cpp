/*
 * Shows a laid-out text picture in the world as a quad: the picture's pixel size becomes world
 * units, the anchor places the block around the origin, and the transform and view carry its
 * corners to the screen.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"

namespace engine {

void TextMesh::Draw(DrawContext& ctx) {
    if (color.a <= 0) return;
    // Alpha is applied when drawing, so a fade does not lay the text out again.
    TextRequest want{text, {{color.r, color.g, color.b, 1}, false, fontSize}, anchor, 0};
    if (!rendered_ || !(want == drawn_)) {
        image_ = text.empty() ? nullptr : RenderText(ctx.graphics.fonts(), want);
        drawn_ = std::move(want);
        rendered_ = true;
    }
    if (!image_) return;
    float unit = characterSize / 100.0f;
    float w = float(image_->width) * unit, h = float(image_->height) * unit;
    float x0 = -HorizontalOf(anchor) * w;
    // VerticalOf counts from the top, so lower anchors push the block up: LowerLeft gives y1 = h
    // and y0 = 0.
    float y1 = VerticalOf(anchor) * h;
    float y0 = y1 - h;
    const Transform& t = transform();
    Vector2 bl = ctx.view.ToPixels(t.TransformPoint({x0, y0, 0}));
    Vector2 br = ctx.view.ToPixels(t.TransformPoint({x0 + w, y0, 0}));
    Vector2 tr = ctx.view.ToPixels(t.TransformPoint({x0 + w, y1, 0}));
    Vector2 tl = ctx.view.ToPixels(t.TransformPoint({x0, y1, 0}));
    // White, because the text's colours are already in the picture; a tint would apply them twice.
    ctx.painter.DrawImage(image_, OnWholePixels({bl, br, tr, tl}), kWholeImage, {1, 1, 1, color.a});
}

}  // namespace engine
