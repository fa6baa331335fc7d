/*
 * Places the UI tree under a canvas and draws it. Layout puts rectangles onto transforms; Collect
 * then flattens the active hierarchy into a list, handing clip and tint down from parent to child,
 * and DrawScreen paints that list in order. Prepare and DrawScreen do nothing on a nested canvas,
 * whose objects the root's walk already reaches.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// Visits parents before their children and leaves out t itself; an inactive object hides its whole
// subtree.
template <class F>
void Walk(Transform& t, F&& f) {
    for (Transform* child : t.children()) {
        if (!child->gameObject().activeSelf()) continue;
        f(child->gameObject());
        Walk(*child, f);
    }
}

void Collect(const Canvas& canvas, Transform& t, const std::optional<PixelRect>& clip, Color tint,
             std::vector<CanvasItem>& out) {
    for (Transform* child : t.children()) {
        GameObject& go = child->gameObject();
        if (!go.activeSelf()) continue;
        std::optional<PixelRect> inner = clip;
        if (const auto* scroll = go.GetComponent<ScrollRect>(); scroll && scroll->IsEnabled()) {
            // The view's own graphics are clipped too, and a view inside another shows only where
            // both overlap.
            const PixelRect r = scroll->ClipIn(canvas);
            inner = clip ? clip->Intersect(r) : r;
        }
        Color shade = tint;
        // Tints multiply down the tree: a disabled button inside another, both at 0.5, draws at
        // 0.25.
        if (const auto* button = go.GetComponent<Button>(); button && !button->interactable)
            shade = shade * button->disabledTint;
        go.ForEachComponent<Graphic>([&](Graphic& g) {
            if (g.isActiveAndEnabled()) out.push_back({&g, inner, shade});
        });
        Collect(canvas, *child, inner, shade, out);
    }
}
}  // namespace

void Canvas::OnEnable() {
    Show();
    UiSystem::Get();
    Prepare();
}

// Rectangles are placed every frame, drawn or not, so code can read UI transforms.
void Canvas::Prepare() {
    if (isRootCanvas()) Layout();
}

void Canvas::OnDisable() { Hide(); }

bool Canvas::isRootCanvas() const {
    // A disabled outer canvas does not count, so this one then acts as root.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return false;
    return true;
}

void Canvas::Layout() {
    Walk(transform(), [](GameObject& go) {
        go.ForEachComponent<RectTransform>([](RectTransform& rt) { rt.Layout(); });
        if (auto* field = go.GetComponent<InputField>(); field && field->isActiveAndEnabled()) field->ShowText();
    });
}

std::vector<Graphic*> Canvas::Graphics() const {
    std::vector<Graphic*> out;
    for (const CanvasItem& item : Items()) out.push_back(item.graphic);
    return out;
}

std::vector<CanvasItem> Canvas::Items() const {
    std::vector<CanvasItem> out;
    Collect(*this, transform(), std::nullopt, Color{1, 1, 1, 1}, out);
    return out;
}

Vector2 Canvas::ToPixels(Vector3 world) const {
    // The canvas centre lands on (270, 480) and y flips: local (-270, 480) becomes pixel (0, 0),
    // the top left.
    Vector3 l = transform().InverseTransformPoint(world);
    return {float(kReferenceWidth) * 0.5f + l.x, float(kReferenceHeight) * 0.5f - l.y};
}

void Canvas::DrawScreen(DrawContext& ctx) {
    if (!isRootCanvas()) return;
    Layout();
    std::optional<PixelRect> clip;
    for (const CanvasItem& item : Items()) {
        if (item.clip && (item.clip->width <= 0 || item.clip->height <= 0)) continue;
        // Set only on a change, so neighbours in one scroll view share a call; an unclipped item
        // after them resets it.
        if (item.clip != clip) ctx.painter.SetClip(clip = item.clip);
        ctx.tint = item.tint;
        World::Current().Guard(item.graphic, "DrawUi", [&] { item.graphic->DrawUi(ctx, *this); });
    }
    ctx.tint = Color{1, 1, 1, 1};
    // The last scroll view's clip must not stay on for whatever draws next.
    if (clip) ctx.painter.SetClip(std::nullopt);
}

}  // namespace engine
