#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
const RectTransform* ParentRect(const Component& c) {
    const Transform* p = c.transform().parent();
    if (!p || p->gameObject().GetComponent<Canvas>()) return nullptr;
    return p->gameObject().GetComponent<RectTransform>();
}
}  // namespace

Vector2 RectTransform::ParentSize() const {
    if (const RectTransform* p = ParentRect(*this)) {
        Rect r = p->rect();
        return {r.width, r.height};
    }
    return {Canvas::kReferenceWidth, Canvas::kReferenceHeight};
}

RectTransform::Rect RectTransform::rect() const {
    Vector2 ps = ParentSize();
    float w = ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float h = ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vector2 RectTransform::AnchorPoint() const {
    Vector2 ps = ParentSize();
    Vector2 parentPivot{0.5f, 0.5f};
    if (const RectTransform* p = ParentRect(*this)) parentPivot = p->pivot;
    float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {(ax - parentPivot.x) * ps.x, (ay - parentPivot.y) * ps.y};
}

void RectTransform::Layout() {
    Transform& t = transform();
    Vector3 local = t.localPosition();
    Vector2 anchor = AnchorPoint();
    if (placed_ && local.xy() != written_) anchoredPosition = local.xy() - anchor;
    written_ = anchor + anchoredPosition;
    placed_ = true;
    if (written_ != local.xy()) t.SetLocalPosition({written_.x, written_.y, local.z});
}

}  // namespace engine
