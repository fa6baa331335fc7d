#pragma once

#include "game/bosses/BossPlainBullet.h"

namespace game {

// yaojing's rising bullet: its speed changes per frame, not per second; it rises faster up to
// 5 units/s, then slows, stops and falls ever faster.
class tkyzb2 : public BossPlainBullet {
public:
    float goTop = -4;
    float fallSpeed = -4;

    void Update() override;

    static void Reflect(engine::Reflection<tkyzb2>& r) {
        r.base<BossPlainBullet>().field("goTop", &tkyzb2::goTop).field("fallSpeed", &tkyzb2::fallSpeed);
    }
};

}  // namespace game
