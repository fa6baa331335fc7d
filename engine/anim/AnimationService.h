#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateBehaviourTypes.h"
#include "engine/time/Engine.h"

namespace engine {

class Animator;
class ShakeTween;

// Advances every enabled animator, then every tween, in step 7 of the frame with game time; keeps
// the engine's parsed animator controllers.
class AnimationService : public Service {
public:
    static AnimationService& Get();  // the current engine's, added on first use

    // assets/animators/NAME.json, parsed once; throws DataError.
    std::shared_ptr<const AnimatorController> LoadController(std::string_view name);

    // State behaviour classes must be known before a controller naming them is loaded.
    template <class T>
    void RegisterStateBehaviour(std::string name = ShortTypeName(typeid(T))) {
        stateBehaviours_.Add<T>(std::move(name));
    }

    // A tween to start, run from the next pass: a finished one's object when there is one.
    std::shared_ptr<ShakeTween> NextTween();
    std::size_t tweenCount() const { return tweens_.size(); }

    void OnAnimate(float dt) override;
    void OnSceneUnload() override;

private:
    friend class Animator;
    void Add(Animator& a);
    void Remove(Animator& a);
    void Compact();

    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
    StateBehaviourTypes stateBehaviours_;
    std::vector<Animator*> animators_;  // null where one left during a pass
    bool holes_ = false;
    std::vector<std::shared_ptr<ShakeTween>> tweens_;
    std::vector<std::shared_ptr<ShakeTween>> spareTweens_;  // finished, kept for reuse
    void RetireTweens();
};

}  // namespace engine
