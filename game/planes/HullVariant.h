#pragma once

#include <cstdint>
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

    // Destroys every component of the listed classes on a shot, class by class in the listed
    // order, without building a list (a destroyed component stays in the object's list until the
    // frame ends). One walk first finds which of them the shot carries: mostly one, often none.
    template <class... Shots>
    static void StripAll(engine::GameObject& shot) {
        static_assert(sizeof...(Shots) <= 32);
        std::uint32_t carried = 0;
        // As<T> of a final class is one class-id compare.
        shot.ForEachComponent<engine::Component>([&](engine::Component& c) {
            std::uint32_t bit = 1;
            ((carried |= c.As<Shots>() ? bit : 0, bit <<= 1), ...);
        });
        std::uint32_t bit = 1;
        ((carried & bit ? shot.ForEachComponent<Shots>([](Shots& c) { engine::Destroy(c); }) : void(), bit <<= 1), ...);
    }
    template <class... Shots>
    static std::vector<StripFn> Strip() {
        return {&StripAll<Shots...>};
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
