#pragma once

#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

class Animator;

// Attached to an animator state in controller data; every animator gets its own copy. A class is
// made known with AnimationService::RegisterStateBehaviour<T>() and reads its designer fields
// through a static Reflect like a component's.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace engine
