#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/Pool.h"
#include "game/battle/PoolSettings.h"

namespace game {

// The one object pool design: copies made up front, handed out by key in strict rotation.
// Each member class (PoolMember<...>) fixes its PoolSettings and keeps its own Instance.
class KeyedPool : public engine::Behaviour {
public:
    // The copies of one key, oldest hand-out at `front`.
    struct Queue {
        std::vector<engine::ObjectRef<engine::GameObject>> copies;
        std::size_t front = 0;
    };

    std::vector<Pool> pools;
    std::map<std::string, Queue, std::less<>> queues;

    void Start() override;

    // The key's next copy, placed and active; null for a key the pool does not hold.
    engine::GameObject* SpawnFromPool(std::string_view key, engine::Vector3 position, float rotation);
    // Parks and deactivates as the member does; the key is not used.
    void ReturnToPool(engine::GameObject& object, std::string_view key);

    bool started() const { return made_; }
    const PoolSettings& settings() const { return settings_; }

    static void Reflect(engine::Reflection<KeyedPool>& r) { r.field("pools", &KeyedPool::pools); }

protected:
    explicit KeyedPool(const PoolSettings& settings) : settings_(settings) {}

private:
    void MakeCopies();

    PoolSettings settings_;
    bool made_ = false;
};

}  // namespace game
