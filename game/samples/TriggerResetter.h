#pragma once

#include <string>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Reflection.h"

namespace game {

// On an animator state: resets the named triggers when the state is entered and when it is left.
class TriggerResetter : public engine::StateMachineBehaviour {
public:
    std::vector<std::string> clearAtEnter;
    std::vector<std::string> cleatAtExit;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    static void Reflect(engine::Reflection<TriggerResetter>& r) {
        r.field("clearAtEnter", &TriggerResetter::clearAtEnter).field("cleatAtExit", &TriggerResetter::cleatAtExit);
    }
};

}  // namespace game
