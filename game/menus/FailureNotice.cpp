#include "game/menus/FailureNotice.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/store/DeviceStores.h"
#include "game/menus/ERROR.h"
#include "game/menus/Texts.h"
#include "game/menus/tanchuang.h"

namespace game::menus {

namespace {

// Enabling an animator restarts its default state: the cover stands open again.
void OpenTransition() {
    engine::GameObject* cover = engine::GameObject::FindWithTag(TransitionTag);
    engine::Animator* animator = cover ? cover->GetComponent<engine::Animator>() : nullptr;
    if (!animator) return;
    animator->SetEnabled(false);
    animator->SetEnabled(true);
}

void ShowOnMessagePopup(std::string_view text) {
    tanchuang& popup = tanchuang::Find();
    popup.msg->text = std::string(text);
    popup.Open();
}

}  // namespace

std::string_view DeviceProblemText(engine::StoreProblem problem) {
    switch (problem) {
        case engine::StoreProblem::Full: return DeviceFullText;
        case engine::StoreProblem::ReadOnly: return DeviceReadOnlyText;
        case engine::StoreProblem::Failing: break;
    }
    return DeviceFailingText;
}

void FailureNotice::AddTo(engine::Engine& e) {
    if (!e.GetService<FailureNotice>()) e.AddService(std::make_unique<FailureNotice>());
}

void FailureNotice::OnSceneLoadFailed(std::string_view, std::string_view) {
    OpenTransition();
    if (engine::GameObject* go = engine::GameObject::Find(ErrorPopupName))
        if (auto* popup = go->GetComponent<ERROR>()) {
            popup->ShowError();
            return;
        }
    ShowOnMessagePopup(ErrorText);
}

// At the end of the frame, so it is the last word on the popup: a screen whose write failed may
// have shown its own message there first.
void FailureNotice::OnRender() {
    const auto* stores = engine::Engine::Current().GetService<engine::DeviceStores>();
    if (!stores || stores->problemCount() == problemsShown_) return;
    problemsShown_ = stores->problemCount();
    engine::World::Current().Guard(nullptr, "FailureNotice",
                                   [&] { ShowOnMessagePopup(DeviceProblemText(stores->lastProblem())); });
}

}  // namespace game::menus
