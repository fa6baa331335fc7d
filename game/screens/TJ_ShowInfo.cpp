/*
 * Opens and closes the info panel by setting a trigger on the animator that each call looks up on
 * its own game object.
 */
#include "game/screens/TJ_ShowInfo.h"

#include "engine/anim/Animator.h"
#include "engine/core/Require.h"
#include "game/menus/Texts.h"

namespace game::menus {

void TJ_ShowInfo::InfoOpen() { engine::Require<engine::Animator>(gameObject(), "info panel").SetTrigger(OpenTrigger); }

void TJ_ShowInfo::InfoClose() {
    engine::Require<engine::Animator>(gameObject(), "info panel").SetTrigger(CloseTrigger);
}

}  // namespace game::menus
