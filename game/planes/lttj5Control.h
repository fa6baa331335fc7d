#pragma once

#include "engine/core/Reflection.h"
#include "game/planes/OneShotPlane.h"
#include "game/planes/yunmengB1.h"

namespace game {

// The reference plane: one fast shot straight up from its own position, faster at every level.
class lttj5Control : public OneShotPlane<yunmengB1> {
public:
    lttj5Control();

    static void Reflect(engine::Reflection<lttj5Control>& r) { r.base<PlaneHull>(); }

private:
    // Only the level-2 volley is called from outside the plane.
    using OneShotPlane::B21;
    using OneShotPlane::B23;
    using OneShotPlane::B24;
    using OneShotPlane::B25;
};

}  // namespace game
