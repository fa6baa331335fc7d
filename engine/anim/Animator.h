#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace engine {

class AnimationService;

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

// In data a controller is named by its file in assets/animators/.
template <>
struct FieldCodec<AnimatorControllerRef> {
    static void Read(const nlohmann::json& j, AnimatorControllerRef& v, LoadContext& ctx);
};

// Plays a controller's state machine on its object in game time (step 7 of the frame; nothing moves
// while the game is paused), or with `unscaledTime` in real time (bounded as game time is), so
// that a popup still opens over a paused game. A trigger stays set until a transition that names it is taken, or
// until ResetTrigger. Clip events call methods by name on every component of the object that has
// one, in clip order, also when one frame covers several of them. Enabling the animator (or
// activating its object) starts the default state afresh with no triggers set; a speed below 0
// counts as 0.
class Animator : public Component {
public:
    AnimatorControllerRef controller;
    float speed = 1;
    bool unscaledTime = false;

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool GetTrigger(std::string_view trigger) const;
    // Jumps to a state at once (exit and enter callbacks run now).
    void Play(std::string_view state, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;

    // Loads the controller a component's data names (a template a scene names checks it then).
    static void ReadController(const nlohmann::json& component);

    static void Reflect(Reflection<Animator>& r) {
        r.field("controller", &Animator::controller)
            .field("speed", &Animator::speed)
            .field("unscaledTime", &Animator::unscaledTime)
            .readsData(&ReadController);
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The frame's animation pass, dt in game seconds (real seconds with unscaledTime).
    void Advance(float dt);

private:
    friend class AnimationService;
    using State = AnimatorController::State;

    bool Ready() const;  // a controller is bound
    void Bind();         // (re)builds the runtime for `controller` when it changed
    void Restart();
    bool Running() const { return isActiveAndEnabled(); }
    const State& state() const { return live_->states[size_t(state_)]; }
    void SwitchTo(int to, double time);
    void CallBehaviours(bool enter);
    int TriggeredTransition() const;
    bool Conditions(const AnimatorController::Transition& t) const;
    // Plays the current state from time_ through `span` clip seconds; returns the clip seconds used
    // when an exit-time transition was taken (then the state has changed), else a negative value.
    double PlaySegment(double span);
    double ExitPointOf(const AnimatorController::Transition& t, double after, bool inclusive) const;
    bool FireEvents(double from, double to, bool inclusive);  // false once a callback stopped us
    void SendEvent(const std::string& method);
    void ApplyPose();
    void Warn(std::string_view what, std::string_view name);

    AnimatorControllerRef live_;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;
    std::vector<char> triggers_;
    int state_ = 0;
    double time_ = 0;            // clip seconds since the state was entered
    bool atStart_ = true;        // events at the state's first instant are still due
    bool enterPending_ = false;  // the entry callbacks of the first state wait for the first pass
    std::uint64_t switches_ = 0;
    int eventsThisFrame_ = 0;
    std::vector<std::string> warned_;
    AnimationService* service_ = nullptr;
    std::size_t serviceIndex_ = 0;
};

}  // namespace engine
