/*
 * Moves the content by changing its anchoredPosition.y, which is the only record of the scroll
 * position, and works out the pixel rectangle that clips it.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

float ScrollRect::range() const {
    const RectTransform* viewport = GetComponent<RectTransform>();
    if (!content || !viewport) return 0;
    // Content 1500 high in a viewport of 600 gives 900; shorter content gives 0, which keeps the
    // clamp's bounds in order.
    return std::max(0.0f, content->rect().height - viewport->rect().height);
}

float ScrollRect::position() const { return content ? content->anchoredPosition.y : 0; }

void ScrollRect::ScrollBy(float pixels) {
    if (!content) return;
    content->anchoredPosition.y = std::clamp(content->anchoredPosition.y + pixels, 0.0f, range());
    // Places the transform now, so that a raycast later in the frame meets the scrolled position.
    content->Layout();
}

PixelRect ScrollRect::ClipIn(const Canvas& canvas) const {
    const RectTransform* viewport = GetComponent<RectTransform>();
    const RectTransform::Rect r = viewport ? viewport->rect() : RectTransform::Rect{-50, -50, 100, 100};
    const Transform& t = transform();
    const Vector2 corners[4] = {canvas.ToPixels(t.TransformPoint({r.x, r.y, 0})),
                                canvas.ToPixels(t.TransformPoint({r.x + r.width, r.y, 0})),
                                canvas.ToPixels(t.TransformPoint({r.x + r.width, r.y + r.height, 0})),
                                canvas.ToPixels(t.TransformPoint({r.x, r.y + r.height, 0}))};
    // Takes the bounds of all four corners, as a rotated view can have any of them outermost.
    float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const Vector2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    // Edges are rounded, not the size: 10.4 to 20.6 becomes 10 to 21, 11 wide.
    const int x = int(std::lround(left)), y = int(std::lround(top));
    return {x, y, std::max(0, int(std::lround(right)) - x), std::max(0, int(std::lround(bottom)) - y)};
}

}  // namespace engine
