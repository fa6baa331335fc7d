#pragma once

#include "game/bosses/BossPlainBullet.h"

namespace game {

// yaojing's straight bullet: 6 units/s along its heading, moved in the physics step.
class tkyzb5 : public BossPlainBullet {
public:
    float speed = 6;

    void FixedUpdate() override;

    static void Reflect(engine::Reflection<tkyzb5>& r) { r.base<BossPlainBullet>(); }
};

}  // namespace game
