#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "game/planes/Texts.h"

namespace game {

// Hands an effect back to its pool (deactivates it) a fixed time after the behaviour starts.
class TimedDespawn : public engine::Behaviour {
public:
    static constexpr float kLifetime = 3.2f;

    void Start() override { Invoke(planes::TimedDespawnMethod, kLifetime); }
    void huishou() { gameObject().SetActive(false); }

    static void Reflect(engine::Reflection<TimedDespawn>& r) {
        r.method(planes::TimedDespawnMethod.data(), &TimedDespawn::huishou);
    }
};

}  // namespace game
