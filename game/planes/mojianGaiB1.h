#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/KeyedPool.h"

namespace game {

// The heavy shot of fhlyControl: flies straight, stops at the first enemy and leaves a hit effect
// near it.
class mojianGaiB1 : public engine::Behaviour {
public:
    float ShotSpeed = 10;
    bool Armed = true;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Deactivates the shot's object; the copy stays in its pool.
    void die();

    static void Reflect(engine::Reflection<mojianGaiB1>& r) {
        r.field("ShotSpeed", &mojianGaiB1::ShotSpeed)
            .field("Armed", &mojianGaiB1::Armed)
            .method("die", &mojianGaiB1::die);
    }

private:
    void LeaveHitEffect(const engine::GameObject& enemy);

    engine::ObjectRef<KeyedPool> pool_;  // mojianGaiPool
};

}  // namespace game
