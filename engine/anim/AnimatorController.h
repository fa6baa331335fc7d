#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/StateBehaviourTypes.h"

namespace engine {

// A state machine from assets/animators/NAME.json, shared by every animator that plays it:
//
//   {"clips": {"NAME": {"length": s, "curves": [{"path": "Child", "property": "position",
//               "keys": [{"t": 0, "v": [0, 0, 0]}, ...]}], "events": [{"t": s, "method": "m"}]}},
//    "defaultState": "Idle",
//    "states": [{"name": "Idle", "clip": "NAME", "speed": 1, "loop": true,
//                "behaviours": [{"type": "TriggerResetter", ...fields}]}],
//    "transitions": [{"from": "Idle" | "*", "to": "Hit", "trigger": "hit", "exitTime": 1}]}
//
// Properties: position, scale ([x, y] or [x, y, z]), rotation (degrees), alpha (number: the colour
// of a SpriteRenderer, TextMesh or UI graphic), sprite (name: a SpriteRenderer's or UI Image's),
// active (bool). "from": "*" is any state. A transition fires on its trigger, at its exit
// time (normalised), or on its trigger once the exit time is reached. A clip's length is the last
// key or event time unless given; a state without a clip, or with a clip of no length, lasts 1 s.
class AnimatorController {
public:
    static constexpr int kAnyState = -1;
    static constexpr int kNone = -1;

    struct Transition {
        int from = kAnyState;
        int to = 0;
        int trigger = kNone;
        bool hasExitTime = false;
        float exitTime = 1;
    };
    struct Behaviour {
        const StateBehaviourTypes::Entry* type = nullptr;
        std::shared_ptr<const StateMachineBehaviour> prototype;  // copied into each animator
    };
    struct State {
        std::string name;
        int clip = kNone;
        float speed = 1;
        bool loop = false;
        std::vector<Behaviour> behaviours;
        std::vector<int> transitions;  // outgoing, in file order
    };

    std::string name;
    std::vector<AnimationClip> clips;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<int> anyStateTransitions;
    std::vector<std::string> triggers;  // every trigger a transition names
    int defaultState = 0;

    // Throws DataError naming the file and the JSON path.
    static AnimatorController Parse(const nlohmann::json& j, std::string name, const std::string& file,
                                    const StateBehaviourTypes& types);

    int FindState(std::string_view n) const;
    int FindTrigger(std::string_view n) const;
    const AnimationClip* ClipOf(const State& s) const { return s.clip == kNone ? nullptr : &clips[size_t(s.clip)]; }
    // Seconds of one pass at speed 1.
    float LengthOf(const State& s) const;
};

}  // namespace engine
