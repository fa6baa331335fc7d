/*
 * Steps the registered animators and then the tweens in each pass, and caches parsed controllers
 * by name. Both lists are walked by index up to the size taken before the walk, because callbacks
 * may add entries. An animator that leaves only blanks its slot, and Compact closes the gaps once
 * the walk is over. Finished tweens move to a spare list that NextTween draws from first.
 */
#include "engine/anim/AnimationService.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ShakeTween.h"

namespace engine {

AnimationService& AnimationService::Get() {
    Engine& e = Engine::Current();
    if (auto* s = e.GetService<AnimationService>()) return *s;
    return e.AddService(std::make_unique<AnimationService>());
}

std::shared_ptr<const AnimatorController> AnimationService::LoadController(std::string_view name) {
    if (auto it = controllers_.find(name); it != controllers_.end()) return it->second;
    Assets& assets = Engine::Current().assets();
    std::string relative = "animators/" + std::string(name) + ".json";
    nlohmann::json j = assets.ReadJson(relative);
    // Reading or parsing may throw; nothing is stored then, so the next request tries again.
    auto c = std::make_shared<const AnimatorController>(
        AnimatorController::Parse(j, std::string(name), (assets.root() / relative).string(), stateBehaviours_));
    controllers_.emplace(std::string(name), c);
    return c;
}

void AnimationService::Add(Animator& a) {
    // The index may be left over from an earlier stay in the list, so it counts only if that slot
    // still holds this animator.
    if (a.serviceIndex_ < animators_.size() && animators_[a.serviceIndex_] == &a) return;
    a.serviceIndex_ = animators_.size();
    animators_.push_back(&a);
}

void AnimationService::Remove(Animator& a) {
    if (a.serviceIndex_ < animators_.size() && animators_[a.serviceIndex_] == &a) {
        animators_[a.serviceIndex_] = nullptr;
        holes_ = true;
    }
}

void AnimationService::Compact() {
    if (!holes_) return;
    holes_ = false;
    size_t out = 0;
    // The write position never passes the read position, so live entries close up in place and
    // keep their order.
    for (Animator* a : animators_)
        if (a) {
            a->serviceIndex_ = out;
            animators_[out++] = a;
        }
    animators_.resize(out);
}

std::shared_ptr<ShakeTween> AnimationService::NextTween() {
    std::shared_ptr<ShakeTween> t;
    if (spareTweens_.empty()) {
        t = std::make_shared<ShakeTween>();
    } else {
        t = std::move(spareTweens_.back());
        spareTweens_.pop_back();
    }
    tweens_.push_back(t);
    return t;
}

void AnimationService::RetireTweens() {
    size_t out = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        if (!tweens_[i]->active()) spareTweens_.push_back(std::move(tweens_[i]));
        else if (out++ != i) tweens_[out - 1] = std::move(tweens_[i]);
    }
    tweens_.resize(out);
}

void AnimationService::OnAnimate(float dt) {
    Engine& engine = Engine::Current();
    const float real = engine.clock().unscaledDeltaTime;  // bounded as game time is
    if (!(dt > 0) && !(real > 0)) return;
    // Animators enabled during the pass start with the next one.
    size_t n = animators_.size();
    for (size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        if (!a) continue;
        const float step = a->unscaledTime ? real : dt;
        if (step > 0) engine.Guard(a, "Animator", [&] { a->Advance(step); });  // paused: nothing moves
    }
    Compact();
    // With game time stopped, animators on unscaled time have still moved above; tweens wait.
    if (!(dt > 0)) return;

    size_t m = tweens_.size();
    for (size_t i = 0; i < m; ++i) {
        // The copied pointer also stays valid when an update starts a tween through NextTween and
        // the vector reallocates.
        auto t = tweens_[i];  // a tween may be killed from outside while it runs
        engine.Guard(nullptr, "tween", [&] { t->Update(dt); });
    }
    RetireTweens();
}

void AnimationService::OnSceneUnload() {
    for (auto& t : tweens_) t->Kill(false);
    RetireTweens();
}

}  // namespace engine
