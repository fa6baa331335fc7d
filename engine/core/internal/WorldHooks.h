#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/World.h"

// What the object model (objects, components, transforms, tags) tells its world and asks of it.
// Only engine/core reads this header: the build gives no other library its internal/ folder.
namespace engine::detail {

struct WorldHooks {
    static ComponentStore& componentStore(World& w) { return w.store_; }
    // The placement of every transform, by Transform::handle().
    static TransformTable& transforms(World& w) { return w.transforms_; }
    static void Attach(World& w, GameObject& go, ComponentPtr c, const ComponentClass& kind) {
        w.Attach(go, std::move(c), kind);
    }
    static void SetActive(World& w, GameObject& go, bool active) { w.SetActive(go, active); }
    static void SetEnabled(World& w, Component& c, bool enabled) { w.SetEnabled(c, enabled); }
    static void OnParentChanged(World& w, GameObject& go) { w.OnParentChanged(go); }
    static void Retag(World& w, GameObject& go, std::string_view tag) { w.Retag(go, tag); }
    static int RootIndexOf(const World& w, const GameObject& go) { return w.RootIndexOf(go); }
    static std::uint64_t NextOrder(World& w) { return w.NextOrder(); }
};

}  // namespace engine::detail
