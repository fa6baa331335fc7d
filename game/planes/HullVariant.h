#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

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

// The fire points of `groups` under `root`, group by group; none for no groups.
inline std::vector<engine::ObjectRef<engine::Transform>> FindFirePoints(
    engine::Transform& root, const std::vector<HullVariant::FirePointGroup>& groups) {
    std::vector<engine::ObjectRef<engine::Transform>> out;
    for (const HullVariant::FirePointGroup& group : groups) {
        engine::Transform* holder = &root;
        for (int index : group.holder) holder = &holder->GetChild(index);
        for (int i = 0; i < group.count; ++i) out.emplace_back(&holder->GetChild(i));
    }
    return out;
}

}  // namespace game
