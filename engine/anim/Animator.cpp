/*
 * Plays a controller's states on one object, turning frame time into events, transitions and a
 * pose. Advance takes the transitions that are ready, then lets PlaySegment move time up to the
 * next exit that fires, and repeats with what is left of the frame; the pose is written last. The
 * controller is shared and read-only, while state, time, triggers and behaviour copies belong to
 * the animator. Events and behaviours may call back into Play, so switches_ counts state changes
 * and the playing code compares it after such calls.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/AnimationService.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
// Clip times are sums of float steps: a key, event or exit time this close counts as reached.
constexpr double kSlack = 1e-5;
// Bounds on the work of one frame, so a cycle of zero-length states cannot hang the game.
constexpr int kMaxStatesPerFrame = 1000;
constexpr double kMaxLoopsPerFrame = 1000;
constexpr int kMaxEventsPerFrame = 1000;
// Infinite, so that std::min in PlaySegment passes over transitions without an exit point and the
// reached test fails when none has one.
constexpr double kNever = std::numeric_limits<double>::infinity();

// Sprites and UI images show a keyed sprite; every kind of renderer and UI graphic takes alpha.
void SetSprite(GameObject& go, const std::string& sprite) {
    if (auto* r = go.GetComponent<SpriteRenderer>()) {
        if (r->sprite != sprite) r->sprite = sprite;
    } else if (auto* i = go.GetComponent<Image>()) {
        if (i->sprite != sprite) i->sprite = sprite;
    }
}

void SetAlpha(GameObject& go, float alpha) {
    if (auto* r = go.GetComponent<SpriteRenderer>()) r->color.a = alpha;
    if (auto* t = go.GetComponent<TextMesh>()) t->color.a = alpha;
    if (auto* g = go.GetComponent<Graphic>()) g->color.a = alpha;
}
}  // namespace

void FieldCodec<AnimatorControllerRef>::Read(const nlohmann::json& j, AnimatorControllerRef& v, LoadContext& ctx) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) detail::WrongType(ctx, "an animator controller name", j);
    try {
        v = AnimationService::Get().LoadController(j.get<std::string>());
    } catch (const DataError& e) {
        ctx.Fail(e.what());
    }
}

void Animator::ReadController(const nlohmann::json& component) {
    if (auto it = component.find("controller"); it != component.end() && it->is_string())
        AnimationService::Get().LoadController(it->get<std::string>());
}

// Each enabling starts over from the default state with cleared triggers. Without a controller
// Restart does nothing, and Bind takes one up later from Advance, Play or a trigger call.
void Animator::OnEnable() {
    service_ = &AnimationService::Get();
    service_->Add(*this);
    Restart();
}

void Animator::OnDisable() {
    if (service_) service_->Remove(*this);
}

void Animator::OnDestroy() { OnDisable(); }

bool Animator::Ready() const { return controller != nullptr; }

// Takes up the controller when it differs from the running one, so a newly assigned one takes
// effect at the next call that binds. Callers check Ready first. Behaviours are copied per
// animator because the prototypes are shared through the controller; OnStateEnter waits for the
// next Advance.
void Animator::Bind() {
    if (controller == live_) return;
    live_ = controller;
    behaviours_.clear();
    behaviours_.resize(live_->states.size());
    for (size_t s = 0; s < live_->states.size(); ++s)
        for (const auto& b : live_->states[s].behaviours) behaviours_[s].push_back(b.type->copy(*b.prototype));
    triggers_.assign(live_->triggers.size(), 0);
    state_ = live_->defaultState;
    time_ = 0;
    atStart_ = true;
    enterPending_ = true;
    ++switches_;
}

void Animator::Restart() {
    if (!Ready()) return;
    if (controller != live_) {
        Bind();
        return;
    }
    std::fill(triggers_.begin(), triggers_.end(), 0);
    state_ = live_->defaultState;
    time_ = 0;
    atStart_ = true;
    enterPending_ = true;
    ++switches_;
}

void Animator::Warn(std::string_view what, std::string_view name) {
    std::string line = std::string(what) + " '" + std::string(name) + "'";
    if (std::find(warned_.begin(), warned_.end(), line) != warned_.end()) return;
    warned_.push_back(line);
    World::Current().LogFailure(this, "Animator", line);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!Ready()) return Warn("no controller to take the trigger", trigger);
    Bind();
    int t = live_->FindTrigger(trigger);
    if (t == AnimatorController::kNone) return Warn("no transition takes the trigger", trigger);
    triggers_[size_t(t)] = 1;
}

void Animator::ResetTrigger(std::string_view trigger) {
    if (!Ready()) return;
    Bind();
    int t = live_->FindTrigger(trigger);
    if (t == AnimatorController::kNone) return Warn("no transition takes the trigger", trigger);
    triggers_[size_t(t)] = 0;
}

bool Animator::GetTrigger(std::string_view trigger) const {
    if (!Ready() || controller != live_) return false;
    int t = live_->FindTrigger(trigger);
    return t != AnimatorController::kNone && triggers_[size_t(t)];
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!Ready()) return Warn("no controller to play the state", stateName);
    Bind();
    int s = live_->FindState(stateName);
    if (s == AnimatorController::kNone) return Warn("no state", stateName);
    // Switches even when the state is already playing, which restarts it. A normalized time of 0.5
    // in a 2 s state starts at 1 s; negative values start at 0.
    SwitchTo(s, std::max(0.0f, normalizedTime) * double(live_->LengthOf(live_->states[size_t(s)])));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    AnimatorStateInfo info;
    if (!Ready()) return info;
    bool bound = controller == live_;
    const AnimatorController& c = *controller;
    const State& s = c.states[size_t(bound ? state_ : c.defaultState)];
    info.name = s.name;
    info.length = c.LengthOf(s);
    info.speed = s.speed;
    info.loop = s.loop;
    // Time is not wrapped in a looping state: 5 s into a 2 s state reads 2.5, two full passes and
    // a half.
    info.normalizedTime = bound ? float(time_ / info.length) : 0.0f;
    return info;
}

void Animator::CallBehaviours(bool enter) {
    int s = state_;
    if (behaviours_[size_t(s)].empty()) return;
    AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
    for (size_t i = 0; i < behaviours_[size_t(s)].size(); ++i) {
        StateMachineBehaviour& b = *behaviours_[size_t(s)][i];
        World::Current().Guard(this, enter ? "OnStateEnter" : "OnStateExit", [&] {
            if (enter) b.OnStateEnter(*this, info);
            else b.OnStateExit(*this, info);
        });
    }
}

// The state being left gets OnStateExit while state_ still names it. One whose OnStateEnter was
// still pending gets neither call.
void Animator::SwitchTo(int to, double time) {
    if (!enterPending_) CallBehaviours(false);
    enterPending_ = false;
    state_ = to;
    time_ = time;
    // Makes PlaySegment include events and exit points lying exactly at the entry time, such as an
    // event at 0.
    atStart_ = true;
    ++switches_;
    CallBehaviours(true);
}

bool Animator::Conditions(const AnimatorController::Transition& t) const {
    return t.trigger == AnimatorController::kNone || triggers_[size_t(t.trigger)];
}

// Transitions that can fire now, outside an exit point: any-state ones first, then the state's
// own without exit time, and exit-time ones whose single exit point has passed.
int Animator::TriggeredTransition() const {
    for (int t : live_->anyStateTransitions)
        if (Conditions(live_->transitions[size_t(t)])) return t;
    const State& s = state();
    double len = live_->LengthOf(s);
    for (int t : s.transitions) {
        const auto& tr = live_->transitions[size_t(t)];
        if (tr.hasExitTime) {
            // An exit point passed without its trigger stays open: exit time 0.5 of a 2 s state
            // can fire from 1 s on, once the trigger arrives. Looping states with an exit below 1
            // are skipped, as their point comes round again and PlaySegment takes it there.
            bool repeats = s.loop && tr.exitTime < 1;
            if (repeats || time_ < tr.exitTime * len - kSlack) continue;
        }
        if (Conditions(tr)) return t;
    }
    return AnimatorController::kNone;
}

// Finds the first exit point past the given time, in unwrapped state time, with the time itself
// counted if inclusive. Looping over 2 s with exit time 0.25, the points are 0.5, 2.5, 4.5 and so
// on; after 3, the quotient 1.25 rounds up to 2, giving 4.5.
double Animator::ExitPointOf(const AnimatorController::Transition& tr, double after, bool inclusive) const {
    if (!tr.hasExitTime) return kNever;
    const State& s = state();
    double len = live_->LengthOf(s);
    double e = double(tr.exitTime) * len;
    auto ok = [&](double x) { return inclusive ? x >= after - kSlack : x > after + kSlack; };
    if (!(s.loop && tr.exitTime < 1)) return ok(e) ? e : kNever;
    // A looping state leaves at that point of every pass.
    double threshold = inclusive ? after - kSlack : after + kSlack;
    double x = e + std::max(0.0, std::ceil((threshold - e) / len)) * len;
    // Rounding in the division can leave x on the wrong side of the threshold; the next pass then
    // holds the point.
    return ok(x) ? x : x + len;
}

void Animator::SendEvent(const std::string& method) {
    if (++eventsThisFrame_ > kMaxEventsPerFrame) {
        if (eventsThisFrame_ == kMaxEventsPerFrame + 1)
            Warn("too many events in one frame; skipped the rest in state", state().name);
        return;
    }
    GameObject& go = gameObject();
    bool received = false;
    // By index: a receiver may add components to the object.
    size_t count = go.components().size();
    // The count is fixed beforehand, so components added by a receiver miss this event; the second
    // bound covers a list that shrank.
    for (size_t i = 0; i < count && i < go.components().size(); ++i) {
        Component* c = go.components()[i].get();
        if (!c->IsAlive() || !c->type()) continue;
        const MethodInfo* m = c->type()->FindMethod(method);
        if (!m) continue;
        received = true;
        World::Current().Guard(c, method.c_str(), [&] { m->call(*c); });
    }
    if (!received) Warn("no component takes the animation event", method);
}

// Sends the events in (from, to], or [from, to] if inclusive, pass by pass. Looping over 1 s, a
// step from 0.8 to 2.1 visits passes 0 to 2 and sends an event keyed at 0.5 once, at 1.5. False
// means a receiver stopped the animator or changed its state.
bool Animator::FireEvents(double from, double to, bool inclusive) {
    const AnimationClip* clip = live_->ClipOf(state());
    if (!clip || clip->events.empty()) return true;
    const State& s = state();
    double len = live_->LengthOf(s);
    std::uint64_t serial = switches_;
    double first = 0, last = 0;
    if (s.loop) {
        first = std::max(0.0, std::floor((from - kSlack) / len));
        last = std::max(0.0, std::floor((to + kSlack) / len));
        if (last - first > kMaxLoopsPerFrame) {
            Warn("too many loops in one frame; skipped the events of early ones in state", s.name);
            first = last - kMaxLoopsPerFrame;
        }
    }
    for (double k = first; k <= last; k += 1) {
        for (const auto& ev : clip->events) {
            double at = k * len + ev.time;
            bool after = inclusive ? at >= from - kSlack : at > from + kSlack;
            if (!after || at > to + kSlack) continue;
            SendEvent(ev.method);
            if (!Running() || switches_ != serial) return false;
        }
    }
    return true;
}

// Plays up to span seconds of state time and returns how much was used when an exit transition
// fired; a negative result tells Advance to end the frame's loop.
double Animator::PlaySegment(double span) {
    const double start = time_;
    const double end = time_ + span;
    double from = time_;
    bool inclusive = atStart_;
    std::uint64_t serial = switches_;
    for (int crossings = 0;; ++crossings) {
        if (crossings == int(kMaxLoopsPerFrame)) {
            Warn("too many exit points in one frame in state", state().name);
            if (!FireEvents(from, end, false)) return -1;
            time_ = std::max(time_, end);
            return -1;
        }
        double x = kNever;
        for (int t : state().transitions) x = std::min(x, ExitPointOf(live_->transitions[size_t(t)], from, inclusive));
        bool reached = x <= end + kSlack;
        double stop = reached ? x : end;
        if (!FireEvents(from, stop, inclusive)) return -1;
        atStart_ = false;
        // An exit point may match up to kSlack before the current time; the maximum keeps time
        // from running backwards.
        time_ = std::max(time_, stop);
        if (!reached) return -1;
        for (int t : state().transitions) {
            const auto& tr = live_->transitions[size_t(t)];
            if (std::fabs(ExitPointOf(tr, from, inclusive) - x) > kSlack || !Conditions(tr)) continue;
            // Writes the old clip's pose at its exit, since the next clip may not key the same
            // objects and they would keep an earlier pose.
            ApplyPose();
            // Cleared before the switch, so a behaviour that sets the trigger again during it is
            // not overruled.
            if (tr.trigger != AnimatorController::kNone) triggers_[size_t(tr.trigger)] = 0;
            SwitchTo(tr.to, 0);
            return x - start;
        }
        if (switches_ != serial) return -1;
        // Nothing fired here, so the search goes on beyond x; staying inclusive would find the
        // same point and send its events twice.
        from = x;
        inclusive = false;
    }
}

void Animator::Advance(float dt) {
    if (!Ready() || !Running() || !(dt > 0)) return;
    Bind();
    eventsThisFrame_ = 0;
    if (enterPending_) {
        enterPending_ = false;
        CallBehaviours(true);
        if (!Running()) return;
    }
    double remaining = dt;
    int steps = 0;
    for (;; ++steps) {
        if (!Running()) return;
        if (steps == kMaxStatesPerFrame) {
            Warn("too many state changes in one frame in state", state().name);
            break;
        }
        int t = TriggeredTransition();
        if (t != AnimatorController::kNone) {
            const auto& tr = live_->transitions[size_t(t)];
            if (tr.trigger != AnimatorController::kNone) triggers_[size_t(tr.trigger)] = 0;
            SwitchTo(tr.to, 0);
            continue;
        }
        // Negative speeds count as 0, so time does not run backwards; a zero rate still sends
        // events at the entry time.
        double rate = double(std::max(0.0f, speed)) * std::max(0.0f, state().speed);
        double used = PlaySegment(remaining * rate);
        if (used < 0) break;
        // Converts state time back to frame time: at rate 2, an exit after 0.05 s of state time
        // uses 0.025 of a 0.1 s step and leaves 0.075.
        remaining = rate > 0 ? std::max(0.0, remaining - used / rate) : remaining;
    }
    if (Running()) ApplyPose();
}

void Animator::ApplyPose() {
    const State& s = state();
    const AnimationClip* clip = live_->ClipOf(s);
    if (!clip || clip->curves.empty()) return;
    double t = time_;
    // At 5 s, a looping 2 s clip is sampled at 1 s, while a non-looping one holds its end at 2 s.
    if (s.loop && clip->length > 0) t = std::fmod(t, double(clip->length));
    else t = std::min(t, double(clip->length));
    float ct = float(t);
    for (const auto& curve : clip->curves) {
        GameObject* go = &gameObject();
        if (!curve.path.empty()) {
            Transform* target = transform().Find(curve.path);
            if (!target) continue;
            go = &target->gameObject();
        }
        switch (curve.property) {
            case AnimatedProperty::Position:
                go->transform().SetLocalPosition(AnimationClip::SampleVector(curve, ct));
                break;
            case AnimatedProperty::Rotation:
                go->transform().SetLocalRotation(AnimationClip::SampleVector(curve, ct).x);
                break;
            case AnimatedProperty::Scale: go->transform().SetLocalScale(AnimationClip::SampleVector(curve, ct)); break;
            case AnimatedProperty::Active: {
                bool on = AnimationClip::SampleStep(curve, ct).flag;
                if (go->activeSelf() != on) go->SetActive(on);
                break;
            }
            case AnimatedProperty::Sprite: SetSprite(*go, AnimationClip::SampleStep(curve, ct).text); break;
            case AnimatedProperty::Alpha: SetAlpha(*go, AnimationClip::SampleVector(curve, ct).x); break;
        }
    }
}

}  // namespace engine
