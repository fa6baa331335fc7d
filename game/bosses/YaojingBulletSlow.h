#pragma once

#include "game/bosses/BossPlainBullet.h"

namespace game {

// yaojing's slow bullet: 2.5 units/s along its heading, moved in the physics step.
class YaojingBulletSlow : public BossPlainBullet {
public:
    float speed = 2.5f;

    void FixedUpdate() override;

    static void Reflect(engine::Reflection<YaojingBulletSlow>& r) { r.base<BossPlainBullet>(); }
};

}  // namespace game
