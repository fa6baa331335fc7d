#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

// A UI rectangle inside its parent's (or the canvas's 540 x 960). Its size is the parent's size
// times (anchorMax - anchorMin) plus sizeDelta; its pivot sits anchoredPosition away from the
// anchor point. The canvas lays it onto the object's transform each frame; moving the transform
// directly is taken over as a new anchoredPosition. Rotation and scale stay the transform's.
class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;  // in local units, relative to the pivot
        bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    };
    Rect rect() const;
    Vector2 ParentSize() const;
    void Layout();  // places the transform; parents first

    static void Reflect(Reflection<RectTransform>& r) {
        r.field("anchorMin", &RectTransform::anchorMin)
            .field("anchorMax", &RectTransform::anchorMax)
            .field("pivot", &RectTransform::pivot)
            .field("anchoredPosition", &RectTransform::anchoredPosition)
            .field("sizeDelta", &RectTransform::sizeDelta);
    }

private:
    Vector2 AnchorPoint() const;
    bool placed_ = false;
    Vector2 written_;
};

}  // namespace engine
