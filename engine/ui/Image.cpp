/*
 * Draws an image as a sprite or a flat colour, cropped from the right by its fill.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"

namespace engine {

void FieldCodec<ImageType>::Read(const nlohmann::json& j, ImageType& v, LoadContext& ctx) {
    if (!j.is_string()) detail::WrongType(ctx, "an image type name", j);
    std::string s = j.get<std::string>();
    if (s == "Simple") v = ImageType::Simple;
    else if (s == "Filled") v = ImageType::Filled;
    else ctx.Fail("unknown image type '" + s + "'");
}

void Image::DrawUi(DrawContext& ctx, const Canvas& canvas) {
    RectTransform::Rect r = rect();
    float fill = imageType == Type::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
    const Color shown = color * ctx.tint;
    if (fill <= 0 || shown.a <= 0) return;
    // Rectangle and u range shrink together: at fill 0.25 an image 200 wide covers 50 units and
    // shows the sprite's left quarter.
    r.width *= fill;
    Corners at = PixelCorners(canvas, r);
    if (sprite.empty()) {
        ctx.painter.Fill(at, shown);
        return;
    }
    const Sprite* s = ctx.graphics.sprites().Find(sprite);
    if (!s) return;
    // The corners start at the rectangle's low y, its bottom, hence v = 1 first.
    Corners uv{{{0, 1}, {fill, 1}, {fill, 0}, {0, 0}}};
    ctx.painter.DrawSprite(*s, at, uv, shown);
}

}  // namespace engine
