#include "game/account/Popup.h"

#include <string>

#include "game/account/Texts.h"

namespace game::account {

void ShowMessage(engine::Text& label, engine::Animator& box, std::string_view text) {
    label.text = std::string(text);
    box.SetTrigger(OpenTrigger);
}

void ShowMessage(engine::Text& label, engine::GameObject& box, std::string_view text) {
    engine::Animator* animator = box.GetComponent<engine::Animator>();
    if (!animator) throw engine::MissingObject("the message box has no animator");
    ShowMessage(label, *animator, text);
}

}  // namespace game::account
