/*
 * Turns argument-free button calls into calls that carry the button's own index or scene. The tab
 * and codex operations fetch their component from target; OpenScene ignores target and finds the
 * navigator by tag.
 */
#include "game/screens/MenuButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Require.h"
#include "game/menus/ScaneLoadSc.h"
#include "game/menus/Texts.h"
#include "game/screens/EquipmentTabs.h"
#include "game/screens/TujianControl.h"

namespace game::menus {

// The template is private and used only by the methods below, so its body can stay out of the
// header.
template <class T>
T& MenuButton::Target() const {
    return engine::Require<T>(target.get(), "button target");
}

void MenuButton::ShowTab() { Target<EquipmentTabs>().ShowTab(index); }

void MenuButton::ChangeCategory() {
    TujianControl& codex = Target<TujianControl>();
    codex.ChangeTYPE(index);
    codex.ChangeTJ_Type(index);
}

void MenuButton::ChangeIndex() { Target<TujianControl>().ChangeIndex(index); }

void MenuButton::OpenScene() {
    engine::Require<ScaneLoadSc>(engine::GameObject::FindWithTag(NavigatorTag), "navigator").GoTo(scene);
}

}  // namespace game::menus
