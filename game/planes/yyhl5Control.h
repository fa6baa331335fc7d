#pragma once

#include <string_view>

#include "engine/core/Reflection.h"
#include "game/planes/PlaneHull.h"
#include "game/planes/Texts.h"

namespace game {

// One fire point, one shot a volley from a different template per level; at full power three,
// straight up and turned 6 degrees to either side. Its shots keep their templates' behaviour.
class yyhl5Control : public PlaneHull {
public:
    yyhl5Control();

    std::string_view currentShotKey() const { return CurrentShotKey; }

    static void Reflect(engine::Reflection<yyhl5Control>& r) { r.base<PlaneHull>(); }

private:
    // One upright shot with CurrentShotKey.
    void B1();
    // The three-shot volley of full power with CurrentShotKey.
    void B2();

    std::string_view CurrentShotKey = planes::YyhlShotKey1;
};

}  // namespace game
