#include "game/menus/ERROR.h"

#include <string>

#include "game/menus/ScaneLoadSc.h"
#include "game/menus/Texts.h"

namespace game::menus {

void ERROR::ShowError() {
    msg->text = std::string(ErrorText);
    MSG->SetTrigger(OpenTrigger);
}

void ERROR::LogOut() { ScaneLoadSc::Find().goOut(); }

}  // namespace game::menus
