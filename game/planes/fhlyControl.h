#pragma once

#include <string_view>

#include "engine/core/Reflection.h"
#include "game/planes/PlaneHull.h"

namespace game {

// Single heavy shots from the plane's own position: slow at levels 1 to 4, rapid at full power.
class fhlyControl : public PlaneHull {
public:
    fhlyControl();

    // One shot of levels 1 to 4, and one of level 5.
    void B1();
    void B2();

    static void Reflect(engine::Reflection<fhlyControl>& r) { r.base<PlaneHull>(); }

private:
    void Fire(std::string_view key);
};

}  // namespace game
