/*
 * Opens and closes the info panel by setting triggers on the animator of its own object.
 */
#include "game/menus/TJ_ShowInfo.h"

#include "engine/anim/Animator.h"
#include "game/menus/Texts.h"

namespace game::menus {

void TJ_ShowInfo::InfoOpen() {
    auto* animator = GetComponent<engine::Animator>();
    // Throwing here keeps a wrongly built panel from failing silently or through a null pointer.
    if (!animator) throw engine::MissingObject("the info panel has no animator");
    animator->SetTrigger(OpenTrigger);
}

void TJ_ShowInfo::InfoClose() {
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) throw engine::MissingObject("the info panel has no animator");
    animator->SetTrigger(CloseTrigger);
}

}  // namespace game::menus
