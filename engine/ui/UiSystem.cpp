#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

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
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    for (Canvas* c : canvases) {
        c->Layout();
        std::vector<Graphic*> graphics = c->Graphics();
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
            if ((*it)->raycastTarget && (*it)->Contains(*c, screen)) return *it;
    }
    return nullptr;
}

void UiSystem::Focus(InputField* field) {
    InputField* old = focused_.get();
    focused_ = field;
    if (old && old != field) old->DeactivateInputField();
}

void UiSystem::OnBeforeRoutines() {
    Engine& e = Engine::Current();
    if (InputField* f = focused_.get(); f && (!f->isActiveAndEnabled() || !f->isFocused())) focused_ = nullptr;
    const InputField* editing = focused_.get();
    if (InputField* f = focused_.get()) {
        std::string typed = Input::inputString();
        if (!typed.empty()) e.Guard(f, "Type", [&] { f->Type(typed); });
    }
    Vector3 pos = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) keys_.Clear();
    else e.Guard(nullptr, "KeyboardFocus", [&] { keys_.Update(editing); });
    if (Input::GetMouseButtonDown(0)) {
        Graphic* hit = Raycast(pos.xy());
        Button* button = hit ? hit->GetComponentInParent<Button>() : nullptr;
        pressed_ = button && button->interactable && button->isActiveAndEnabled() ? button : nullptr;
        InputField* field = hit ? hit->GetComponentInParent<InputField>() : nullptr;
        if (field && field->isActiveAndEnabled()) field->ActivateInputField();
        else if (InputField* f = focused_.get()) f->DeactivateInputField();
    }
    if (Input::GetMouseButtonUp(0)) {
        Button* was = pressed_.get();
        pressed_ = nullptr;
        if (!was) return;
        Graphic* hit = Raycast(pos.xy());
        if (hit && hit->GetComponentInParent<Button>() == was) was->Click();
    }
}

}  // namespace engine
