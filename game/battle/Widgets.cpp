/*
 * Finds the component that a label or trigger needs on the given object, and throws when it is
 * missing so that a wrong object does not pass unnoticed.
 */
#include "game/battle/Widgets.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Require.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace game {

void SetLabel(engine::GameObject& label, std::string_view text) {
    // When an object carries both kinds, only the UI text is written.
    if (auto* t = label.GetComponent<engine::Text>()) {
        t->text = std::string(text);
        return;
    }
    if (auto* t = label.GetComponent<engine::TextMesh>()) {
        t->text = std::string(text);
        return;
    }
    throw engine::MissingObject("'" + label.name + "' has no text");
}

void FireTrigger(engine::GameObject& object, std::string_view trigger) {
    engine::Require<engine::Animator>(object).SetTrigger(trigger);
}

}  // namespace game
