#pragma once

#include "game/bosses/BossPlainBullet.h"

namespace game {

// yaojing's jittering bullet: a short rise (or none), then a fall at a speed drawn every frame.
class tkyzb4 : public BossPlainBullet {
public:
    float goTop = -1;
    float fallSpeed = -1;

    void Start() override;
    void Update() override;

    static void Reflect(engine::Reflection<tkyzb4>& r) {
        r.base<BossPlainBullet>().field("goTop", &tkyzb4::goTop).field("fallSpeed", &tkyzb4::fallSpeed);
    }
};

}  // namespace game
