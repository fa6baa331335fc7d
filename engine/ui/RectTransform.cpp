/*
 * Turns anchors, pivot and size into a local rectangle and a transform position. Sizes come from
 * the parent on each call, so a resized parent shows at once in rect(), but the transform follows
 * only at the next Layout().
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// Null stands for the canvas, even if the canvas object has a RectTransform itself: the reference
// size and a centred pivot then apply.
const RectTransform* ParentRect(const Component& c) {
    const Transform* p = c.transform().parent();
    if (!p || p->gameObject().GetComponent<Canvas>()) return nullptr;
    return p->gameObject().GetComponent<RectTransform>();
}

Vector2 SizeUnder(const RectTransform* parent) {
    if (parent) {
        RectTransform::Rect r = parent->rect();
        return {r.width, r.height};
    }
    return {Canvas::kReferenceWidth, Canvas::kReferenceHeight};
}
}  // namespace

Vector2 RectTransform::ParentSize() const { return SizeUnder(ParentRect(*this)); }

RectTransform::Rect RectTransform::rect() const {
    Vector2 ps = ParentSize();
    // Anchors 0 to 1 under a width of 540 with sizeDelta.x -20 give 520.
    float w = ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float h = ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

// The parent is looked up once: every canvas lays out its tree every frame.
Vector2 RectTransform::AnchorPoint() const {
    const RectTransform* p = ParentRect(*this);
    Vector2 ps = SizeUnder(p);
    Vector2 parentPivot = p ? p->pivot : Vector2{0.5f, 0.5f};
    float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {(ax - parentPivot.x) * ps.x, (ay - parentPivot.y) * ps.y};
}

void RectTransform::Layout() {
    Transform& t = transform();
    Vector3 local = t.localPosition();
    Vector2 anchor = AnchorPoint();
    // A position other than the last one written means the transform was moved from outside, and
    // that move wins over anchoredPosition. Before the first layout there is nothing to compare,
    // so anchoredPosition wins.
    if (placed_ && local.xy() != written_) anchoredPosition = local.xy() - anchor;
    written_ = anchor + anchoredPosition;
    placed_ = true;
    if (written_ != local.xy()) t.SetLocalPosition({written_.x, written_.y, local.z});
}

}  // namespace engine
