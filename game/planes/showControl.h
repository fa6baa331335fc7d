#pragma once

#include <string_view>

#include "engine/core/Reflection.h"
#include "game/planes/PlaneHull.h"

namespace game {

// A plane that never fires: health, pickups, full power and hits as every plane, with its own
// full-power details and no cached battle manager.
class showControl : public PlaneHull {
public:
    showControl();

    void PowerUp() override;
    void EnterMaxMode() override;
    void EndMaxMode() override;
    void B22();

    static void Reflect(engine::Reflection<showControl>& r) { r.base<PlaneHull>(); }

private:
    // The volleys of lttj5Control; nothing calls them.
    void B21();
    void B23();
    void B24();
    void B25();
    void Fire(std::string_view key);
};

}  // namespace game
