#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/planes/PlaneHull.h"

namespace game {

// Slow shots that climb through enemies shedding pairs of side shots: one from the plane at
// levels 1 to 4, two from its fire points at full power. Every volley flashes the muzzle.
class lingshuangControl : public PlaneHull {
public:
    engine::ObjectRef<engine::Animator> hit;  // the muzzle flash

    lingshuangControl();

    // The volley of levels 1 to 4 and the one of full power.
    void B1();
    void B2();

    static void Reflect(engine::Reflection<lingshuangControl>& r) {
        r.base<PlaneHull>().field("hit", &lingshuangControl::hit);
    }
};

}  // namespace game
