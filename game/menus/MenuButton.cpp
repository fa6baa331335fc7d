#include "game/menus/MenuButton.h"

#include "engine/core/GameObject.h"
#include "game/menus/EquipmentTabs.h"
#include "game/menus/ScaneLoadSc.h"
#include "game/menus/Texts.h"
#include "game/menus/TujianControl.h"

namespace game::menus {

template <class T>
T& MenuButton::Target() const {
    T* c = target ? target->GetComponent<T>() : nullptr;
    if (!c) throw engine::MissingObject("the button's target lacks the screen it calls");
    return *c;
}

void MenuButton::ShowTab() { Target<EquipmentTabs>().ShowTab(index); }

void MenuButton::ChangeCategory() {
    TujianControl& codex = Target<TujianControl>();
    codex.ChangeTYPE(index);
    codex.ChangeTJ_Type(index);
}

void MenuButton::ChangeIndex() { Target<TujianControl>().ChangeIndex(index); }

void MenuButton::OpenScene() {
    engine::GameObject* go = engine::GameObject::FindWithTag(NavigatorTag);
    ScaneLoadSc* navigator = go ? go->GetComponent<ScaneLoadSc>() : nullptr;
    if (!navigator) throw engine::MissingObject("no navigator in the scene");
    navigator->GoTo(scene);
}

}  // namespace game::menus
