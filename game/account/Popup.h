#pragma once

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game::account {

// A message box of the start scene: its label gets the text, its animator the open trigger.
void ShowMessage(engine::Text& label, engine::Animator& box, std::string_view text);
// The same for a box given as its object (the animator on it).
void ShowMessage(engine::Text& label, engine::GameObject& box, std::string_view text);

}  // namespace game::account
