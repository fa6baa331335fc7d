#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Which value of an object a curve drives.
enum class AnimatedProperty { Position, Rotation, Scale, Sprite, Alpha, Active };

// Keyed values over time and events by method name. Position, rotation, scale and alpha are
// interpolated linearly between keys; sprite and active flags hold until the next key.
struct AnimationClip {
    struct Key {
        float time = 0;
        Vector3 vector{};   // position and scale; rotation and alpha use x
        std::string text;   // sprite name
        bool flag = false;  // active flag
    };
    struct Curve {
        std::string path;  // child path from the animated object, "" for the object itself
        AnimatedProperty property = AnimatedProperty::Position;
        std::vector<Key> keys;  // sorted by time, at least one
    };
    struct Event {
        float time = 0;
        std::string method;
    };

    std::string name;
    float length = 0;
    std::vector<Curve> curves;
    std::vector<Event> events;  // sorted by time; equal times keep their file order

    static Vector3 SampleVector(const Curve& c, float t);
    static const Key& SampleStep(const Curve& c, float t);
};

}  // namespace engine
