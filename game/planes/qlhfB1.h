#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/KeyedPool.h"

namespace game {

// The qlhf5 shot: carried by its template and kept from one use to the next. Flies straight up
// its own axis at the speed its plane writes, and ends on the first enemy with a hit effect.
class qlhfB1 : public engine::Behaviour {
public:
    float ShotSpeed = 10;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Deactivates the shot's object; the copy stays in its pool.
    void HuiShou();

    static void Reflect(engine::Reflection<qlhfB1>& r) { r.field("ShotSpeed", &qlhfB1::ShotSpeed); }

private:
    engine::ObjectRef<KeyedPool> pool_;  // qlhfPool
};

}  // namespace game
