#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// The bullet of the ahlw bosses' paired shot, which the boss neither turns nor configures: at
// every spawn it turns toward the player's anchor, off by a random angle within `Spread`, and
// flies at `speed` until it leaves the screen or meets the player's side.
class ahlwPairBullet : public engine::Behaviour {
public:
    float speed = 4;
    float Spread = 25;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void die() { gameObject().SetActive(false); }

    static void Reflect(engine::Reflection<ahlwPairBullet>& r) {
        r.field("speed", &ahlwPairBullet::speed)
            .field("Spread", &ahlwPairBullet::Spread)
            .method("die", &ahlwPairBullet::die);
    }
};

}  // namespace game
