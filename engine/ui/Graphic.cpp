#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform::Rect Graphic::rect() const {
    if (const auto* rt = GetComponent<RectTransform>()) return rt->rect();
    return {-50, -50, 100, 100};
}

Vector2 Graphic::ToPixels(const Canvas& canvas, Vector2 local) const {
    return canvas.ToPixels(transform().TransformPoint({local.x, local.y, 0}));
}

Corners Graphic::PixelCorners(const Canvas& canvas, const RectTransform::Rect& r) const {
    return {ToPixels(canvas, {r.x, r.y}), ToPixels(canvas, {r.x + r.width, r.y}),
            ToPixels(canvas, {r.x + r.width, r.y + r.height}), ToPixels(canvas, {r.x, r.y + r.height})};
}

bool Graphic::Contains(const Canvas& canvas, Vector2 screen) const {
    // The point in this rectangle's frame: solve p = a + u (b - a) + v (d - a) on its corners.
    RectTransform::Rect r = rect();
    if (r.width <= 0 || r.height <= 0) return false;
    Vector2 px{screen.x, float(Canvas::kReferenceHeight) - screen.y};
    Corners c = PixelCorners(canvas, r);
    Vector2 e1 = c[1] - c[0], e2 = c[3] - c[0], d = px - c[0];
    float det = e1.x * e2.y - e1.y * e2.x;
    if (std::fabs(det) < 1e-6f) return false;  // squashed flat, e.g. hidden by a zero scale
    float u = (d.x * e2.y - d.y * e2.x) / det;
    float v = (e1.x * d.y - e1.y * d.x) / det;
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

}  // namespace engine
