#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "engine/core/Reflection.h"
#include "game/planes/PlaneHull.h"
#include "game/planes/Texts.h"

namespace game {

// Fourteen fire points: wide rows of straight shots fired three times at levels 1 to 4; at full
// power a dense cycle of mirrored sweeps and fans turned by two counters, with side pairs when a
// counter is divisible by 5 or 7.
class cyyl5Control : public PlaneHull {
public:
    cyyl5Control();

    // The rows of levels 1 to 4.
    void B11();
    void B12();
    void B13();
    void B14();
    // The full-power shots: sweep, mirrored sweep, side pairs, fan, mirrored fan.
    void B4();
    void B5();
    void B6();
    void B7();
    void B8();

    int sprayCounter() const { return SprayCounter; }
    int fanCounter() const { return FanCounter; }

    static void Reflect(engine::Reflection<cyyl5Control>& r) {
        r.base<PlaneHull>()
            .method(planes::CyylRowRoutine1.data(), &cyyl5Control::B11)
            .method(planes::CyylRowRoutine2.data(), &cyyl5Control::B12)
            .method(planes::CyylRowRoutine3.data(), &cyyl5Control::B13)
            .method(planes::CyylRowRoutine4.data(), &cyyl5Control::B14)
            .method(planes::CyylSweepRoutine.data(), &cyyl5Control::B4)
            .method(planes::CyylMirrorSweepRoutine.data(), &cyyl5Control::B5)
            .method(planes::CyylSidePairRoutine.data(), &cyyl5Control::B6)
            .method(planes::CyylFanRoutine.data(), &cyyl5Control::B7)
            .method(planes::CyylMirrorFanRoutine.data(), &cyyl5Control::B8);
    }

private:
    void RowWithRepeats(void (cyyl5Control::*row)(), std::string_view routine);
    void Row(int first, int last, std::string_view outer, std::string_view inner);
    void Cycle();
    void Schedule(std::string_view routine, std::initializer_list<float> delays);
    // One sweep or fan shot below the plane, turned by `angle`; a fan shot also moves FanCounter.
    void Spray(float offset, float angle, bool fan);
    void SidePair(std::size_t left, std::size_t right, float turn);

    float RepeatDelay = 0.1f;
    int SprayCounter = 1;
    int FanCounter = 1;
};

}  // namespace game
