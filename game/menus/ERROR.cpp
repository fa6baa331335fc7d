#include "game/menus/ERROR.h"

#include <string>

#include "game/menus/ScaneLoadSc.h"
#include "game/menus/Texts.h"

namespace game::menus {

void ERROR::ShowError() {
    msg->text = std::string(ErrorText);
    MSG->SetTrigger(OpenTrigger);
}

void ERROR::LogOut() {
    engine::GameObject* navigatorObject = engine::GameObject::FindWithTag(NavigatorTag);
    ScaneLoadSc* navigator = navigatorObject ? navigatorObject->GetComponent<ScaneLoadSc>() : nullptr;
    if (!navigator) throw engine::MissingObject("no navigator in the scene");
    navigator->goOut();
}

}  // namespace game::menus
