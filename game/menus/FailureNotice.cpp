#include "game/menus/FailureNotice.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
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

}  // namespace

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
    tanchuang& popup = tanchuang::Find();
    popup.msg->text = std::string(ErrorText);
    popup.Open();
}

}  // namespace game::menus
