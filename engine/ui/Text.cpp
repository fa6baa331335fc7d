#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"

namespace engine {

void Text::DrawUi(DrawContext& ctx, const Canvas& canvas) {
    if (color.a <= 0) return;
    RectTransform::Rect r = rect();
    TextRequest want{text, {{color.r, color.g, color.b, 1}, false, fontSize}, alignment,
                     std::max(0, int(std::floor(r.width))), supportRichText};
    if (!rendered_ || !(want == drawn_)) {
        image_ = text.empty() ? nullptr : RenderText(ctx.graphics.fonts(), want);
        drawn_ = std::move(want);
        rendered_ = true;
    }
    if (!image_) return;
    float w = float(image_->width), h = float(image_->height);
    float x = r.x + (r.width - w) * HorizontalOf(alignment);
    float top = r.y + r.height - (r.height - h) * VerticalOf(alignment);
    ctx.painter.DrawImage(image_, OnWholePixels(PixelCorners(canvas, {x, top - h, w, h})), kWholeImage,
                          Color{1, 1, 1, color.a} * ctx.tint);
}

}  // namespace engine
