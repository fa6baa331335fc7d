#pragma once

#include "game/bosses/BossPlainBullet.h"

namespace game {

// yaojing's fast bullet: `speed` (6) along its heading every frame; it logs every contact.
class YaojingBulletFast : public BossPlainBullet {
public:
    float speed = 6;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::Reflection<YaojingBulletFast>& r) {
        r.base<BossPlainBullet>().field("speed", &YaojingBulletFast::speed);
    }
};

}  // namespace game
