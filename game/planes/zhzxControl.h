#pragma once

#include <span>

#include "engine/core/Reflection.h"
#include "game/planes/PlaneHull.h"
#include "game/planes/Texts.h"

namespace game {

// Nine fire points: fans of 5, 5, 7 and 9 shots fired three times at levels 1 to 4; at full
// power a fan of 7 every step of its swing, opening, closing and turning inside out.
class zhzxControl : public PlaneHull {
public:
    zhzxControl();

    void Cen() override;
    // The fans of levels 1 to 4, and the swinging fan of level 5.
    void B1();
    void B2();
    void B3();
    void B4();
    void B5();

    float fanStep() const { return FanStep; }
    bool fanRising() const { return FanRising; }

    static void Reflect(engine::Reflection<zhzxControl>& r) {
        r.base<PlaneHull>()
            .method(planes::ZhzxFanRoutine1.data(), &zhzxControl::B1)
            .method(planes::ZhzxFanRoutine2.data(), &zhzxControl::B2)
            .method(planes::ZhzxFanRoutine3.data(), &zhzxControl::B3)
            .method(planes::ZhzxFanRoutine4.data(), &zhzxControl::B4);
    }

    // A shot of a fan: its fire point and the multiple of the fan's step it is turned by.
    struct Ray {
        int point;
        int multiple;
    };

private:
    void FanWithRepeats(void (zhzxControl::*fan)(), std::string_view routine);
    void Fan(float step, std::span<const Ray> rays);
    void Swing();

    float FanStep = 5;
    bool FanRising = true;
};

}  // namespace game
