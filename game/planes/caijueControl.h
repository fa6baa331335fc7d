#pragma once

#include <string_view>

#include "engine/core/Reflection.h"
#include "game/planes/PlaneHull.h"

namespace game {

// One salvo at a time from the plane itself; each salvo splits into two to seven sub-shots a
// moment after it leaves, more at higher power levels.
class caijueControl : public PlaneHull {
public:
    caijueControl();

    void Cen() override;
    // The volleys of levels 1 to 5.
    void B21();
    void B22();
    void B23();
    void B24();
    void B25();

    static void Reflect(engine::Reflection<caijueControl>& r) { r.base<PlaneHull>(); }

private:
    void Fire(std::string_view key);
};

}  // namespace game
