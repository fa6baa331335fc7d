/*
 * Both callbacks walk their own list and reset each name on the animator passed in; an empty list
 * resets nothing.
 */
#include "game/samples/TriggerResetter.h"

#include "engine/anim/Animator.h"

namespace game {

void TriggerResetter::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    for (const std::string& trigger : clearAtEnter) animator.ResetTrigger(trigger);
}

void TriggerResetter::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    for (const std::string& trigger : cleatAtExit) animator.ResetTrigger(trigger);
}

}  // namespace game
