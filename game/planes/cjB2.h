#pragma once

#include "engine/core/Reflection.h"
#include "game/planes/ShotMover.h"

namespace game {

// A plain caijue mover: flies straight through enemies until the screen boundary. caijueControl
// removes it from every salvo it fires.
class cjB2 final : public ShotMover {
public:
    cjB2() : ShotMover({.speed = 9, .piercing = true, .triggerAtStart = true}) {}

    void Hit() {}
    void HuiShou() { die(); }

    static void Reflect(engine::Reflection<cjB2>& r) {
        r.base<ShotMover>().method("Hit", &cjB2::Hit).method("HuiShou", &cjB2::HuiShou);
    }
};

}  // namespace game
