#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/Reflection.h"
#include "game/planes/PlaneHull.h"
#include "game/planes/Texts.h"

namespace game {

// Short bursts from one fire point; each shot hangs at the plane for a moment, then breaks away
// and flies on through enemies.
class mzhd5Control : public PlaneHull {
public:
    mzhd5Control();

    // One shot of power level 1 .. 5.
    void B1();
    void B2();
    void B3();
    void B4();
    void B5();

    static void Reflect(engine::Reflection<mzhd5Control>& r) {
        r.base<PlaneHull>()
            .method(planes::MzhdRoutine1.data(), &mzhd5Control::B1)
            .method(planes::MzhdRoutine2.data(), &mzhd5Control::B2)
            .method(planes::MzhdRoutine3.data(), &mzhd5Control::B3)
            .method(planes::MzhdRoutine4.data(), &mzhd5Control::B4)
            .method(planes::MzhdRoutine5.data(), &mzhd5Control::B5);
    }

private:
    // Fires a burst's first shot now and schedules the routine again after each delay.
    void Burst(void (mzhd5Control::*shot)(), std::string_view routine, std::initializer_list<float> repeats);
    void Fire(std::string_view key);
};

}  // namespace game
