/*
 * Each frame runs in a fixed order: typed text, focus keys, scrolling, then the press and the
 * release. A press records the button and scroll view under it; later frames either turn it into a
 * drag, which forgets the button, or end it with a release that may click.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

UiSystem& UiSystem::Get() {
    Engine& e = Engine::Current();
    if (auto* u = e.GetService<UiSystem>()) return *u;
    return e.AddService(std::make_unique<UiSystem>());
}

Graphic* UiSystem::Raycast(Vector2 screen) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : World::Current().FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) canvases.push_back(c);
    // Topmost first: higher order, and among equals the later one, which draws over the earlier.
    std::reverse(canvases.begin(), canvases.end());
    // The sort must be stable to keep the reversed order among equals: A(1), B(0), C(0) are tried
    // as A, C, B.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    // Clip rectangles count y from the top, so a screen y of 900 becomes 60 of 960.
    const Vector2 pixel{screen.x, float(Canvas::kReferenceHeight) - screen.y};
    for (Canvas* c : canvases) {
        // Laid out first, so the test sees this frame's positions.
        c->Layout();
        std::vector<CanvasItem> items = c->Items();
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (it->clip && !it->clip->Contains(pixel)) continue;  // scrolled out of its view
            if (it->graphic->raycastTarget && it->graphic->Contains(*c, screen)) return it->graphic;
        }
    }
    return nullptr;
}

void UiSystem::Focus(InputField* field) {
    InputField* old = focused_.get();
    // Set before the old field is deactivated, so anything that runs meanwhile already finds the
    // new focus. Null just drops the focus.
    focused_ = field;
    if (old && old != field) old->DeactivateInputField();
}

void UiSystem::OnBeforeRoutines() {
    Engine& e = Engine::Current();
    if (InputField* f = focused_.get(); f && (!f->isActiveAndEnabled() || !f->isFocused())) focused_ = nullptr;
    // Taken before the text is typed, since typing may end the editing and the keys still need to
    // know which field had it.
    const InputField* editing = focused_.get();
    if (InputField* f = focused_.get()) {
        std::string typed = Input::inputString();
        if (!typed.empty()) e.Guard(f, "Type", [&] { f->Type(typed); });
    }
    Vector3 pos = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) keys_.Clear();
    else e.Guard(nullptr, "KeyboardFocus", [&] { keys_.Update(editing); });
    Scroll(pos.xy());
    if (Input::GetMouseButtonDown(0)) {
        Graphic* hit = Raycast(pos.xy());
        // The graphic hit may be a child, such as a button's label, so the button is looked for up
        // the parents.
        Button* button = hit ? hit->GetComponentInParent<Button>() : nullptr;
        pressed_ = button && button->interactable && button->isActiveAndEnabled() ? button : nullptr;
        dragged_ = hit ? hit->GetComponentInParent<ScrollRect>() : nullptr;
        pressY_ = lastY_ = pos.y;
        dragging_ = false;
        InputField* field = hit ? hit->GetComponentInParent<InputField>() : nullptr;
        if (field && field->isActiveAndEnabled()) field->ActivateInputField();
        else if (InputField* f = focused_.get()) f->DeactivateInputField();
    }
    if (Input::GetMouseButtonUp(0)) {
        Button* was = pressed_.get();
        pressed_ = nullptr;
        dragged_ = nullptr;
        if (!was) return;
        // The pointer may have left since the press, so the release must find the same button
        // again.
        Graphic* hit = Raycast(pos.xy());
        if (hit && hit->GetComponentInParent<Button>() == was) was->Click();
    }
}

void UiSystem::Scroll(Vector2 pointer) {
    if (const float notches = Input::mouseScrollDelta().y; notches != 0) {
        Graphic* hit = Raycast(pointer);
        // A notch down is -1 and scrolls by +80 at the default step, further down the content.
        if (ScrollRect* view = hit ? hit->GetComponentInParent<ScrollRect>() : nullptr;
            view && view->isActiveAndEnabled())
            view->ScrollBy(-notches * view->wheelStep);
    }
    ScrollRect* view = dragged_.get();
    if (!view || !Input::GetMouseButton(0) || Input::GetMouseButtonDown(0)) return;
    // Only vertical travel counts. Pressed at 500, a move to 505 does nothing; at 512 the drag
    // starts and scrolls the whole 12, as lastY_ goes back to 500.
    if (!dragging_ && std::fabs(pointer.y - pressY_) >= kDragStart) {
        dragging_ = true;
        pressed_ = nullptr;  // a drag is no click
        lastY_ = pressY_;    // the content catches up with the finger
    }
    // The finger pulls the content with it: up the screen shows what lies further down.
    if (dragging_ && view->isActiveAndEnabled()) view->ScrollBy(pointer.y - lastY_);
    // Kept up to date even while nothing scrolls, so a view enabled again mid-drag does not jump.
    lastY_ = pointer.y;
}

}  // namespace engine
