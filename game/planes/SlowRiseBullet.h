#pragma once

#include "engine/core/Reflection.h"
#include "game/planes/ShotMover.h"

namespace game {

// A side shot shed by the lingshuangControl shots: flies along its turned heading through enemies
// until the screen boundary.
class SlowRiseBullet final : public ShotMover {
public:
    SlowRiseBullet() : ShotMover({.speed = 5, .piercing = true, .triggerAtStart = true}) {}

    void HuiShou() { die(); }

    static void Reflect(engine::Reflection<SlowRiseBullet>& r) {
        r.base<ShotMover>().method("HuiShou", &SlowRiseBullet::HuiShou);
    }
};

}  // namespace game
