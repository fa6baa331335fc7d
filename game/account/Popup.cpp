/*
 * Shows a message by setting the label's text and then firing the box's open trigger; the object
 * overload finds the Animator and calls the other.
 */
#include "game/account/Popup.h"

#include <string>

#include "engine/core/Require.h"
#include "game/account/Texts.h"

namespace game::account {

void ShowMessage(engine::Text& label, engine::Animator& box, std::string_view text) {
    label.text = std::string(text);
    box.SetTrigger(OpenTrigger);
}

void ShowMessage(engine::Text& label, engine::GameObject& box, std::string_view text) {
    ShowMessage(label, engine::Require<engine::Animator>(box, "message box"), text);
}

}  // namespace game::account
