#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;

// Something visible on a canvas, filling its object's RectTransform (100 x 100 without one).
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    virtual void DrawUi(DrawContext& ctx, const Canvas& canvas) = 0;

    RectTransform::Rect rect() const;
    // Output pixels (y down) of a point given in this object's local units.
    Vector2 ToPixels(const Canvas& canvas, Vector2 local) const;
    Corners PixelCorners(const Canvas& canvas, const RectTransform::Rect& r) const;
    // Whether a screen point (logical pixels, origin bottom-left) falls on its rectangle.
    bool Contains(const Canvas& canvas, Vector2 screen) const;

    static void Reflect(Reflection<Graphic>& r) {
        r.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
    }
};

}  // namespace engine
