#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
template <class F>
void Walk(Transform& t, F&& f) {
    for (Transform* child : t.children()) {
        if (!child->gameObject().activeSelf()) continue;
        f(child->gameObject());
        Walk(*child, f);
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
    Walk(transform(), [&](GameObject& go) {
        go.ForEachComponent<Graphic>([&](Graphic& g) {
            if (g.isActiveAndEnabled()) out.push_back(&g);
        });
    });
    return out;
}

Vector2 Canvas::ToPixels(Vector3 world) const {
    Vector3 l = transform().InverseTransformPoint(world);
    return {float(kReferenceWidth) * 0.5f + l.x, float(kReferenceHeight) * 0.5f - l.y};
}

void Canvas::DrawScreen(DrawContext& ctx) {
    if (!isRootCanvas()) return;
    Layout();
    for (Graphic* g : Graphics()) World::Current().Guard(g, "DrawUi", [&] { g->DrawUi(ctx, *this); });
}

}  // namespace engine
