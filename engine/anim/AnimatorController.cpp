/*
 * Turns an animator's JSON into an AnimatorController, whose states and transitions refer to
 * clips, states and triggers by index instead of by name. Parse works in a fixed order: clips,
 * then states, which look clips up, then the default state and the transitions, which look states
 * up, so a clip or state name is resolved against a finished list. The Read helpers take single
 * values out, while LoadContext::Scope objects along the way build the path that an error reports.
 * Errors leave through ctx.Fail, which does not return, so the caller gets a fully checked
 * controller or none.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Reflection.h"

namespace engine {

namespace {

// Shortest length in seconds for a clip that has one; ReadClip checks it, and exactly 0 stays
// allowed because LengthOf replaces it.
constexpr float kMinLength = 0.001f;

// Animator data names no objects and no templates.
class ControllerContext : public LoadContext {
public:
    GameObject& ResolveObject(std::string_view, GameObject*) override { Fail("animator data cannot refer to objects"); }
    Template ResolveTemplate(std::string_view) override { Fail("animator data cannot refer to templates"); }
    // Runs the work at once instead of queueing it, so nothing is left pending when Parse returns.
    void Defer(std::function<void()> fn) override { fn(); }
};

// Rejects keys outside `allowed`, so a misspelt optional key is an error instead of silently
// taking its default. The object check must come first: key() is valid only on an object's
// iterator.
void OnlyKeys(const nlohmann::json& j, std::initializer_list<std::string_view> allowed, LoadContext& ctx) {
    if (!j.is_object()) detail::WrongType(ctx, "an object", j);
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end()) {
            LoadContext::Scope s(ctx, it.key());
            ctx.Fail("unknown field");
        }
}

// Returns the fallback only when the key is absent. A key that is present, even with null, goes to
// the type's codec, which decides what it accepts.
template <class T>
T Read(const nlohmann::json& j, std::string_view key, LoadContext& ctx, T fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    LoadContext::Scope s(ctx, std::string(key));
    T v{};
    FieldCodec<T>::Read(*it, v, ctx);
    return v;
}

float ReadTime(const nlohmann::json& j, LoadContext& ctx) {
    auto it = j.find("t");
    if (it == j.end()) ctx.Fail("missing \"t\"");
    LoadContext::Scope s(ctx, "t");
    float t = detail::ReadNumber(*it, ctx);
    // Negated >= instead of t < 0, so that NaN is refused as well.
    if (!(t >= 0)) ctx.Fail("a time must not be negative");
    return t;
}

AnimatedProperty ReadProperty(const nlohmann::json& j, LoadContext& ctx) {
    std::string p = Read<std::string>(j, "property", ctx, "");
    // Opened after the read, because Read has its own scope for the same key and the path would
    // otherwise name it twice. Parse follows the same order for its checks on values already read.
    LoadContext::Scope s(ctx, "property");
    if (p == "position") return AnimatedProperty::Position;
    if (p == "rotation") return AnimatedProperty::Rotation;
    if (p == "scale") return AnimatedProperty::Scale;
    if (p == "sprite") return AnimatedProperty::Sprite;
    if (p == "alpha") return AnimatedProperty::Alpha;
    if (p == "active") return AnimatedProperty::Active;
    ctx.Fail("unknown property '" + p + "' (position, rotation, scale, sprite, alpha, active)");
}

AnimationClip::Key ReadKey(const nlohmann::json& j, AnimatedProperty p, LoadContext& ctx) {
    OnlyKeys(j, {"t", "v"}, ctx);
    AnimationClip::Key k;
    k.time = ReadTime(j, ctx);
    auto v = j.find("v");
    if (v == j.end()) ctx.Fail("missing \"v\"");
    LoadContext::Scope s(ctx, "v");
    // The property decides which member of the key is filled: rotation and alpha are single
    // numbers kept in vector.x. The curve's property must therefore be known before its keys are
    // read.
    switch (p) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Scale: FieldCodec<Vector3>::Read(*v, k.vector, ctx); break;
        case AnimatedProperty::Rotation:
        case AnimatedProperty::Alpha: k.vector.x = detail::ReadNumber(*v, ctx); break;
        case AnimatedProperty::Sprite: FieldCodec<std::string>::Read(*v, k.text, ctx); break;
        case AnimatedProperty::Active: FieldCodec<bool>::Read(*v, k.flag, ctx); break;
    }
    return k;
}

// Reads the curves and events while `last` tracks the latest time seen in either, then settles the
// length from it. With a last key at 0.5 and an event at 0.8, the length defaults to 0.8; a given
// length of 0.6 is refused, and 1.0 leaves a tail of 0.2 s.
AnimationClip ReadClip(const nlohmann::json& j, std::string name, LoadContext& ctx) {
    OnlyKeys(j, {"length", "curves", "events"}, ctx);
    AnimationClip clip;
    clip.name = std::move(name);
    float last = 0;
    if (auto curves = j.find("curves"); curves != j.end()) {
        LoadContext::Scope s(ctx, "curves");
        if (!curves->is_array()) detail::WrongType(ctx, "a list", *curves);
        for (size_t i = 0; i < curves->size(); ++i) {
            LoadContext::Scope si(ctx, std::to_string(i));
            const auto& cj = (*curves)[i];
            OnlyKeys(cj, {"path", "property", "keys"}, ctx);
            AnimationClip::Curve c;
            c.path = Read<std::string>(cj, "path", ctx, "");
            c.property = ReadProperty(cj, ctx);
            auto keys = cj.find("keys");
            if (keys == cj.end()) ctx.Fail("missing \"keys\"");
            LoadContext::Scope sk(ctx, "keys");
            if (!keys->is_array() || keys->empty()) ctx.Fail("expected a list of at least one key");
            for (size_t k = 0; k < keys->size(); ++k) {
                LoadContext::Scope sk2(ctx, std::to_string(k));
                c.keys.push_back(ReadKey((*keys)[k], c.property, ctx));
                // Strictly increasing: times 0, 0.5, 0.5 fail at index 2. No two neighbouring keys
                // share a time, and the last key is the latest, which the update of `last` below
                // relies on.
                if (k > 0 && c.keys[k].time <= c.keys[k - 1].time) ctx.Fail("key times must increase");
            }
            last = std::max(last, c.keys.back().time);
            clip.curves.push_back(std::move(c));
        }
    }
    if (auto events = j.find("events"); events != j.end()) {
        LoadContext::Scope s(ctx, "events");
        if (!events->is_array()) detail::WrongType(ctx, "a list", *events);
        for (size_t i = 0; i < events->size(); ++i) {
            LoadContext::Scope si(ctx, std::to_string(i));
            const auto& ej = (*events)[i];
            OnlyKeys(ej, {"t", "method"}, ctx);
            AnimationClip::Event e;
            e.time = ReadTime(ej, ctx);
            e.method = Read<std::string>(ej, "method", ctx, "");
            if (e.method.empty()) ctx.Fail("an event needs a \"method\"");
            last = std::max(last, e.time);
            clip.events.push_back(std::move(e));
        }
        // Events may be listed in any order in the data. The stable sort keeps file order between
        // events at the same time, so their calls have a defined order.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }
    clip.length = last;
    if (j.contains("length")) {
        clip.length = Read<float>(j, "length", ctx, 0);
        LoadContext::Scope s(ctx, "length");
        if (!(clip.length >= last)) ctx.Fail("the length is before the clip's last key or event");
    }
    // Applies to a derived length too: a clip whose only event is at 0.0005 fails here even though
    // no "length" was given.
    if (clip.length > 0 && clip.length < kMinLength) {
        LoadContext::Scope s(ctx, "length");
        ctx.Fail("a clip lasts 0 or at least 0.001 s");
    }
    return clip;
}

}  // namespace

AnimatorController AnimatorController::Parse(const nlohmann::json& j, std::string name, const std::string& file,
                                             const StateBehaviourTypes& types) {
    ControllerContext ctx;
    ctx.file = file;
    OnlyKeys(j, {"clips", "defaultState", "states", "transitions"}, ctx);
    AnimatorController c;
    c.name = std::move(name);

    std::vector<std::string> clipNames;
    if (auto clips = j.find("clips"); clips != j.end()) {
        LoadContext::Scope s(ctx, "clips");
        if (!clips->is_object()) detail::WrongType(ctx, "an object of named clips", *clips);
        for (auto it = clips->begin(); it != clips->end(); ++it) {
            LoadContext::Scope si(ctx, it.key());
            c.clips.push_back(ReadClip(it.value(), it.key(), ctx));
        }
    }
    // The index stays valid because no clip is added or removed after this point.
    auto clipIndex = [&](std::string_view n) {
        for (size_t i = 0; i < c.clips.size(); ++i)
            if (c.clips[i].name == n) return int(i);
        return kNone;
    };

    auto states = j.find("states");
    {
        LoadContext::Scope s(ctx, "states");
        if (states == j.end() || !states->is_array() || states->empty())
            ctx.Fail("expected a list of at least one state");
        for (size_t i = 0; i < states->size(); ++i) {
            LoadContext::Scope si(ctx, std::to_string(i));
            const auto& sj = (*states)[i];
            OnlyKeys(sj, {"name", "clip", "speed", "loop", "behaviours"}, ctx);
            State st;
            st.name = Read<std::string>(sj, "name", ctx, "");
            if (st.name.empty() || st.name == "*") ctx.Fail("a state needs a name other than \"*\"");
            // c.states holds only the states before this one, so the second of two equal names is
            // the one reported. Unique names keep FindState unambiguous.
            if (c.FindState(st.name) != kNone) ctx.Fail("two states named '" + st.name + "'");
            // Without the key the state keeps kNone and has no clip, which is legal; a name that
            // matches no clip is an error.
            if (sj.contains("clip")) {
                std::string clip = Read<std::string>(sj, "clip", ctx, "");
                st.clip = clipIndex(clip);
                LoadContext::Scope sc(ctx, "clip");
                if (st.clip == kNone) ctx.Fail("no clip named '" + clip + "'");
            }
            st.speed = Read<float>(sj, "speed", ctx, 1.0f);
            st.loop = Read<bool>(sj, "loop", ctx, false);
            if (auto bs = sj.find("behaviours"); bs != sj.end()) {
                LoadContext::Scope sb(ctx, "behaviours");
                if (!bs->is_array()) detail::WrongType(ctx, "a list", *bs);
                for (size_t b = 0; b < bs->size(); ++b) {
                    LoadContext::Scope sb2(ctx, std::to_string(b));
                    const auto& bj = (*bs)[b];
                    if (!bj.is_object()) detail::WrongType(ctx, "an object", bj);
                    std::string type = Read<std::string>(bj, "type", ctx, "");
                    // The entry pointer is stored in the state, so the entry must outlive the
                    // controller. Only "type" is read here; the whole object goes to the entry's
                    // own reader, and so OnlyKeys is not applied to it.
                    const StateBehaviourTypes::Entry* e = types.Find(type);
                    if (!e) ctx.Fail("unknown state behaviour type '" + type + "'");
                    st.behaviours.push_back({e, e->read(bj, ctx)});
                }
            }
            c.states.push_back(std::move(st));
        }
    }

    // When left out, the default stays index 0, the first state, which exists because an empty
    // list was refused above.
    if (j.contains("defaultState")) {
        std::string d = Read<std::string>(j, "defaultState", ctx, "");
        c.defaultState = c.FindState(d);
        LoadContext::Scope s(ctx, "defaultState");
        if (c.defaultState == kNone) ctx.Fail("no state named '" + d + "'");
    }

    if (auto ts = j.find("transitions"); ts != j.end()) {
        LoadContext::Scope s(ctx, "transitions");
        if (!ts->is_array()) detail::WrongType(ctx, "a list", *ts);
        for (size_t i = 0; i < ts->size(); ++i) {
            LoadContext::Scope si(ctx, std::to_string(i));
            const auto& tj = (*ts)[i];
            OnlyKeys(tj, {"from", "to", "trigger", "exitTime"}, ctx);
            Transition t;
            auto state = [&](const char* key) {
                std::string n = Read<std::string>(tj, key, ctx, "");
                LoadContext::Scope sk(ctx, key);
                // "*" is accepted for "from" only. kAnyState and kNone are both -1, so this must
                // return before the lookup, whose kNone means failure; afterwards a `from` of -1
                // can only mean any state.
                if (n == "*" && std::string_view(key) == "from") return kAnyState;
                int idx = c.FindState(n);
                if (idx == kNone) ctx.Fail("no state named '" + n + "'");
                return idx;
            };
            t.from = state("from");
            t.to = state("to");
            if (tj.contains("trigger")) {
                std::string trig = Read<std::string>(tj, "trigger", ctx, "");
                if (trig.empty()) ctx.Fail("a trigger needs a name");
                // A trigger gets its index at its first mention, and later mentions share it:
                // "hit", "die", "hit" give 0, 1, 0.
                t.trigger = c.FindTrigger(trig);
                if (t.trigger == kNone) {
                    t.trigger = int(c.triggers.size());
                    c.triggers.push_back(trig);
                }
            }
            if (tj.contains("exitTime")) {
                t.hasExitTime = true;
                t.exitTime = Read<float>(tj, "exitTime", ctx, 1.0f);
                LoadContext::Scope se(ctx, "exitTime");
                if (!(t.exitTime >= 0)) ctx.Fail("an exit time must not be negative");
            }
            // With neither condition, nothing would say when the transition is due.
            if (t.trigger == kNone && !t.hasExitTime) ctx.Fail("a transition needs a trigger or an exit time");
            if (t.from == kAnyState && t.hasExitTime) ctx.Fail("a transition from any state takes a trigger only");
            int index = int(c.transitions.size());
            c.transitions.push_back(t);
            // Both lists hold indices into c.transitions, in file order. If the entries come from
            // Idle, "*" and Idle, Idle lists 0 and 2 and anyStateTransitions lists 1.
            if (t.from == kAnyState) c.anyStateTransitions.push_back(index);
            else c.states[size_t(t.from)].transitions.push_back(index);
        }
    }
    return c;
}

// Linear search for the exact name, kNone if absent. Parse also calls it while `states` is still
// growing, and then it sees only those added so far.
int AnimatorController::FindState(std::string_view n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return int(i);
    return kNone;
}

int AnimatorController::FindTrigger(std::string_view n) const {
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i] == n) return int(i);
    return kNone;
}

// The result is always above 0, so callers can divide by it to normalise a time. The state's speed
// is not applied.
float AnimatorController::LengthOf(const State& s) const {
    const AnimationClip* clip = ClipOf(s);
    return clip && clip->length > 0 ? clip->length : 1.0f;
}

}  // namespace engine
