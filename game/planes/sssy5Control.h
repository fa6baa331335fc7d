#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "game/planes/PlaneHull.h"
#include "game/planes/Texts.h"

namespace game {

// The densest fire: at levels 1 to 4 a side stream and a burst fired three times; at full
// power a piercing stream and a fan of eight whose angles sweep between fixed bounds.
class sssy5Control : public PlaneHull {
public:
    sssy5Control();

    // The bursts, from the countdowns and by name as their two repeats.
    void BNorSg1();
    void BNorSg2();
    void BNorSg3();

    // One angle of the fan with its sweep.
    struct FanAngle {
        float value;
        float step;
        float lower;
        float upper;
        bool rising;
    };
    const FanAngle& fanAngle(int index) const { return Fan[std::size_t(index)]; }

    // A shot of a volley: its fire point and the behaviour it is given.
    struct Shot {
        int point;
        void (*equip)(engine::GameObject&);
    };

    static void Reflect(engine::Reflection<sssy5Control>& r) {
        r.base<PlaneHull>()
            .method(planes::SssyBurstRoutine1.data(), &sssy5Control::BNorSg1)
            .method(planes::SssyBurstRoutine2.data(), &sssy5Control::BNorSg2)
            .method(planes::SssyBurstRoutine3.data(), &sssy5Control::BNorSg3);
    }

private:
    void SideStream1();
    void SideStream2();
    void SideStream3();
    void PiercingStream();
    void SweepFan();
    // Fires a burst now and again by name 0.15 s and 0.3 s later.
    void Burst(void (sssy5Control::*burst)(), std::string_view routine);
    void Fire(std::string_view key, std::span<const Shot> shots);
    void Sweep();

    float StreamCountdown1 = 0.1f;
    float StreamCountdown2 = 0.1f;
    float StreamCountdown3 = 0.1f;
    float StreamCountdown4 = 0.1f;
    float BurstCountdown1 = 0.1f;
    float BurstCountdown2 = 0.1f;
    float BurstCountdown3 = 0.1f;
    float BurstCountdown4 = 0.1f;
    float StreamCountdown5 = 0;
    float FanCountdown = 0;
    // FanAngleA to FanAngleD.
    std::array<FanAngle, 4> Fan{
        {{0, 5, 0, 90, true}, {45, 5, 0, 90, false}, {45, 5, 30, 120, true}, {145, 4, 150, 170, true}}};
};

}  // namespace game
