#pragma once

#include <array>
#include <string_view>

#include "engine/core/Reflection.h"
#include "game/planes/PlaneHull.h"

namespace game {

// Two rows of five fire points: ten straight shots a volley, the middle of each row leading.
// Its shots keep the qlhfB1 their template carries; the plane only sets their speed.
class qlhf5Control : public PlaneHull {
public:
    qlhf5Control();

    // The volleys of power levels 1 to 5, with the key in CurrentShotKey.
    void B1();
    void B2();
    void B3();
    void B4();
    void B5();

    std::string_view currentShotKey() const { return CurrentShotKey; }

    static void Reflect(engine::Reflection<qlhf5Control>& r) { r.base<PlaneHull>(); }

private:
    using RowSpeeds = std::array<float, 5>;
    void Fire(const RowSpeeds& speeds);

    std::string_view CurrentShotKey;
};

}  // namespace game
