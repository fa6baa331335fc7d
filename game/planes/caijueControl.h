#pragma once

#include "engine/core/Reflection.h"
#include "game/planes/OneShotPlane.h"
#include "game/planes/cjB1.h"

namespace game {

// One salvo at a time from the plane itself; each salvo splits into two to seven sub-shots a
// moment after it leaves, more at higher power levels.
class caijueControl : public OneShotPlane<cjB1> {
public:
    caijueControl();

    static void Reflect(engine::Reflection<caijueControl>& r) { r.base<PlaneHull>(); }
};

}  // namespace game
