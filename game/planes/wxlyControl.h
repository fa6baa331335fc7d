#pragma once

#include <span>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "game/planes/PlaneHull.h"

namespace game {

// Ten fire points: one upright volley per level, widening from four shots to ten as faster
// spark shots take over the fire points.
class wxlyControl : public PlaneHull {
public:
    wxlyControl();

    void Cen() override;
    // The volleys of power levels 1 to 5; called only by Cen.
    void B1();
    void B2();
    void B3();
    void B4();
    void B5();

    // A shot of a volley: its fire point, key and the behaviour it is given.
    struct Shot {
        int point;
        std::string_view key;
        void (*equip)(engine::GameObject&);
    };

    static void Reflect(engine::Reflection<wxlyControl>& r) { r.base<PlaneHull>(); }

private:
    void Fire(std::span<const Shot> shots);
};

}  // namespace game
