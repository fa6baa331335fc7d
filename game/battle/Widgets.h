#pragma once

#include <string_view>

#include "engine/core/GameObject.h"

namespace game {

// Writes the text of the label on an object (a UI text or a world text); throws MissingObject
// when the object has neither.
void SetLabel(engine::GameObject& label, std::string_view text);

// Sets a trigger on the object's animator; throws MissingObject when it has none.
void FireTrigger(engine::GameObject& object, std::string_view trigger);

}  // namespace game
