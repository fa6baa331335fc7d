#pragma once

#include "engine/core/Reflection.h"
#include "game/bosses/BossBullet.h"

namespace game {

// huimie's bullet: a ramp ticking every 0.1 s; it leaves below the screen or on the player's side.
class yhhjB1 : public BossRampBullet {
public:
    yhhjB1() : BossRampBullet(0.1f) {}

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void huishou() { die(); }

    static void Reflect(engine::Reflection<yhhjB1>& r) {
        r.base<BossRampBullet>().field("bc", &yhhjB1::bc).method("huishou", &yhhjB1::huishou);
    }
};

}  // namespace game
