#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace game {

class KeyedPool;

// What one plane class sets of the hull: where its pool is, which fire points it reads, which
// shot behaviours it strips, and what it does after stripping.
struct HullVariant {
    // Children 0 .. count-1 of the holder found by walking `holder` (child indices) down from
    // the plane.
    struct FirePointGroup {
        std::vector<int> holder = {};
        int count = 0;
    };
    enum class AfterStrip { LastSibling, Nothing, ParentToPlane };
    using StripFn = void (*)(engine::GameObject&);

    KeyedPool* (*pool)() = nullptr;
    std::vector<FirePointGroup> firePoints = {};  // none: the plane's own transform
    std::vector<StripFn> strip = {};
    AfterStrip afterStrip = AfterStrip::LastSibling;
    bool logMaxEnd = false;
    bool keepsManager = true;  // false: the battle manager is looked up at every use

    // Destroys every component of type T on a shot, without building a list (a destroyed
    // component stays in the object's list until the frame ends).
    template <class T>
    static void StripAll(engine::GameObject& shot) {
        shot.ForEachComponent<T>([](T& c) { engine::Destroy(c); });
    }
    template <class... Shots>
    static std::vector<StripFn> Strip() {
        return {&StripAll<Shots>...};
    }
};

}  // namespace game
