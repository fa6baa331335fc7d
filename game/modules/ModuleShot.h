#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace game {

class KeyedPool;

// What the module projectiles share: a trigger collider and a weightless body set up when they
// start, a step along their own up axis, and contacts told apart by the other object's tag
// (ignored objects skip, enemies go to OnEnemy, the boundary hands the shot back).
class ModuleShot : public engine::Behaviour {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Deactivates the shot; its copy stays in its pool's ring.
    virtual void HuiShou();

    static void Reflect(engine::Reflection<ModuleShot>& r) { r.method("HuiShou", &ModuleShot::HuiShou); }

protected:
    // The shot's collider (box or circle) a trigger, its rigid body without gravity; throws
    // MissingObject naming the shot when either is missing.
    void MakeTriggerBody();
    // Moves along the shot's own up axis by speed × the fixed step.
    void Advance(float speed);
    virtual void OnEnemy(engine::Collider2D& /*enemy*/) {}
    // The key's next copy from `pool`, placed at `at` turned by `rotation`; throws MissingObject
    // without a pool or a copy (the pool writes its own line for an unknown key).
    static engine::GameObject& TakeFrom(KeyedPool* pool, std::string_view key, engine::Vector3 at, float rotation = 0);
};

// The level (0 for level 1) whose key is `name`, or -1.
template <std::size_t N>
int LevelOfKey(std::string_view name, const std::array<std::string_view, N>& keys) {
    for (std::size_t i = 0; i < N; ++i)
        if (keys[i] == name) return int(i);
    return -1;
}

}  // namespace game
