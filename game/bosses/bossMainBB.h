#pragma once

#include "engine/core/Reflection.h"
#include "game/bosses/BossBullet.h"

namespace game {

// arsControl's bullet: a ramp every 0.04 s from a start speed that may be negative (the bullet
// rises first); it leaves the screen box, and vanishes on the player or a shield at once and at
// the boundary at once unless it carries the lingering name.
class bossMainBB : public BossRampBullet {
public:
    bossMainBB() : BossRampBullet(0.04f) {}

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::Reflection<bossMainBB>& r) { r.base<BossRampBullet>().field("step", &bossMainBB::bc); }
};

}  // namespace game
