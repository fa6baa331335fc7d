#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// A boss bullet without a ramp that vanishes on the player, a shield or the boundary.
class BossPlainBullet : public engine::Behaviour {
public:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void die() { gameObject().SetActive(false); }

    static void Reflect(engine::Reflection<BossPlainBullet>& r) { r.method("die", &BossPlainBullet::die); }
};

}  // namespace game
