#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;

// A viewport over a taller `content` (a RectTransform child anchored at the viewport's top, pivot
// at its top): a drag or the mouse wheel slides the content up and down, and the canvas draws and
// hits only what lies inside this object's rectangle. Position 0 shows the content's top.
class ScrollRect final : public Component {
public:
    ObjectRef<RectTransform> content;
    float wheelStep = 80;  // logical pixels per wheel notch

    // Positive: further down the content. Kept between 0 and range().
    void ScrollBy(float pixels);
    float position() const;
    // How far the content reaches below the viewport; 0 when it fits.
    float range() const;
    // This rectangle in output pixels of the canvas.
    PixelRect ClipIn(const Canvas& canvas) const;

    static void Reflect(Reflection<ScrollRect>& r) {
        r.field("content", &ScrollRect::content).field("wheelStep", &ScrollRect::wheelStep);
    }
};

}  // namespace engine
