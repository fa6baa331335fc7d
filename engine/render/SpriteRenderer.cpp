/*
 * Draws a named sprite as a parallelogram on screen, wrapping the picture when the material has a
 * texture offset. Draw gets the sprite from Resolve, which asks the library again only after a
 * name change or while nothing was found, then maps three local corners through the transform and
 * the view.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"

namespace engine {

const Sprite* SpriteRenderer::Resolve() {
    if (sprite.empty()) return nullptr;
    if (sprite != resolvedName_ || !resolved_) {
        Graphics* g = Graphics::Find();
        if (!g) return nullptr;
        resolvedName_ = sprite;
        resolved_ = g->sprites().Find(sprite);
    }
    return resolved_;
}

Vector2 SpriteRenderer::spriteSize() {
    const Sprite* s = Resolve();
    return s ? s->size() : Vector2{};
}

void SpriteRenderer::Draw(DrawContext& ctx) {
    const Sprite* s = Resolve();
    if (!s || color.a <= 0) return;
    Vector2 size = s->size();
    float x0 = -s->pivot.x * size.x, x1 = x0 + size.x;
    float y0 = -s->pivot.y * size.y, y1 = y0 + size.y;
    // Swapping the ends mirrors the picture inside the same rectangle, so an off-centre pivot does
    // not shift it.
    if (flipX) std::swap(x0, x1);
    if (flipY) std::swap(y0, y1);
    const Transform& t = transform();
    Vector2 bl = ctx.view.ToPixels(t.TransformPoint({x0, y0, 0}));
    Vector2 br = ctx.view.ToPixels(t.TransformPoint({x1, y0, 0}));
    Vector2 tl = ctx.view.ToPixels(t.TransformPoint({x0, y1, 0}));
    auto at = [&](float u, float v) { return bl + (br - bl) * u + (tl - bl) * v; };

    Vector2 off = material.mainTextureOffset;
    // Takes the fractional part in a form that also suits negative offsets: 1.25 gives 0.25 and
    // -0.25 gives 0.75.
    float fx = off.x - std::floor(off.x), fy = off.y - std::floor(off.y);
    if (fx == 0 && fy == 0) {
        ctx.painter.DrawSprite(*s, {bl, br, at(1, 1), tl}, kWholeImage, color);
        return;
    }
    // The texture repeats: the quad shows [f, 1) of the picture, then [0, f), on each axis.
    // Texture v grows upwards here; picture rows grow downwards.
    struct Span {
        float a, b, t0, t1;
    };
    // With fx 0.25, the first three quarters of the quad show 0.25 to 1 of the picture and the
    // last quarter shows 0 to 0.25.
    Span xs[2] = {{0, 1 - fx, fx, 1}, {1 - fx, 1, 0, fx}};
    Span ys[2] = {{0, 1 - fy, fy, 1}, {1 - fy, 1, 0, fy}};
    for (const Span& sx : xs) {
        // When just one axis is shifted, the other has an empty second span (1 to 1), skipped
        // here.
        if (sx.b <= sx.a) continue;
        for (const Span& sy : ys) {
            if (sy.b <= sy.a) continue;
            Corners pos{at(sx.a, sy.a), at(sx.b, sy.a), at(sx.b, sy.b), at(sx.a, sy.b)};
            Corners uv{{{sx.t0, 1 - sy.t0}, {sx.t1, 1 - sy.t0}, {sx.t1, 1 - sy.t1}, {sx.t0, 1 - sy.t1}}};
            ctx.painter.DrawSprite(*s, pos, uv, color);
        }
    }
}

}  // namespace engine
