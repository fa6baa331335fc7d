/*
 * All five countdowns lead to Cen, which picks the volley by FireLevel. Levels 1 to 4 fire one fan
 * at once and two more through Invoke, while level 5 fires a single fan whose step Swing has just
 * moved. Both kinds take their shots first, then turn them, strip them and give them new movers.
 * FanStep is shared: Fan overwrites it, and the swing goes on from the value it finds.
 */
#include "game/planes/zhzxControl.h"

#include <array>
#include <cstddef>

#include "game/planes/PlanePools.h"
#include "game/planes/ShotMovers.h"

namespace game {

namespace {
KeyedPool* ZhzxPool() { return zhzxPool::Instance(); }

using Ray = zhzxControl::Ray;
constexpr std::size_t kFirePoints = 9;
// Each pair is a fire point and a multiple of the step. With step 7 this fan turns its shots by 0,
// -7, -14, 7 and 14 degrees; fire point 3 is left out.
constexpr std::array<Ray, 5> kFan5{{{0, 0}, {1, -1}, {2, -2}, {4, 1}, {5, 2}}};
constexpr std::array<Ray, 7> kFan7{{{0, 0}, {1, -1}, {2, -2}, {3, -3}, {4, 1}, {5, 2}, {6, 3}}};
constexpr std::array<Ray, 9> kFan9{{{0, 0}, {1, -1}, {2, -2}, {3, -3}, {4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, -4}}};
// The step shrinks as shots are added, yet the fans widen: the outermost shots turn by 2 * 7 = 14,
// 3 * 6.6 = 19.8 and 4 * 6 = 24 degrees.
constexpr float kFan5Step = 7;
constexpr float kFan7Step = 6.6f;
constexpr float kFan9Step = 6;
constexpr float kSwing = 2.5f;
constexpr float kSwingBound = 12;
constexpr float kRepeat1 = 0.12f;
constexpr float kRepeat2 = 0.24f;
}  // namespace

zhzxControl::zhzxControl()
    : PlaneHull(HullVariant{.pool = &ZhzxPool,
                            .firePoints = {{.holder = {0, 0}, .count = int(kFirePoints)}},
                            .strip = HullVariant::Strip<mojianB1, mojianB2, mojianB3>(),
                            .afterStrip = HullVariant::AfterStrip::Nothing}) {
    AddCountdown(1, FireCountdown1, 0.8f, [this] { Cen(); });
    AddCountdown(2, FireCountdown2, 0.8f, [this] { Cen(); });
    AddCountdown(3, FireCountdown3, 0.8f, [this] { Cen(); });
    AddCountdown(4, FireCountdown4, 0.8f, [this] { Cen(); });
    AddCountdown(5, FireCountdown5, 0.1f, [this] { Cen(); });
}

void zhzxControl::Cen() {
    switch (FireLevel) {
        case 1: return FanWithRepeats(&zhzxControl::B1, planes::ZhzxFanRoutine1);
        case 2: return FanWithRepeats(&zhzxControl::B2, planes::ZhzxFanRoutine2);
        case 3: return FanWithRepeats(&zhzxControl::B3, planes::ZhzxFanRoutine3);
        case 4: return FanWithRepeats(&zhzxControl::B4, planes::ZhzxFanRoutine4);
        case 5: return B5();
        default: return;
    }
}

// The name must be the one Reflect registers for the same fan, or the repeats would fire another
// one. The repeats call the fan directly and not Cen, so a level change in between does not alter
// them.
void zhzxControl::FanWithRepeats(void (zhzxControl::*fan)(), std::string_view routine) {
    (this->*fan)();
    Invoke(routine, kRepeat1);
    Invoke(routine, kRepeat2);
}

void zhzxControl::B1() { Fan(kFan5Step, kFan5); }
void zhzxControl::B2() { Fan(kFan5Step, kFan5); }
void zhzxControl::B3() { Fan(kFan7Step, kFan7); }
void zhzxControl::B4() { Fan(kFan9Step, kFan9); }

void zhzxControl::Fan(float step, std::span<const Ray> rays) {
    Volley([&] {
        FanStep = step;
        // Every shot is taken before any is turned: a fan that fails leaves the rest untouched.
        std::array<engine::GameObject*, kFirePoints> shots{};
        for (std::size_t i = 0; i < rays.size(); ++i) {
            const engine::Transform& at = FirePoint(std::size_t(rays[i].point));
            const std::string_view key = rays[i].point == 0 ? planes::ZhzxCentreKey : planes::ZhzxSideKey;
            // at() checks the index, so a fan with more rays than kFirePoints throws instead of
            // writing past the array.
            shots.at(i) = TakeShot(key, at.position(), at.rotation());
            if (!shots[i]) return;
        }
        for (std::size_t i = 0; i < rays.size(); ++i) shots[i]->transform().Rotate(float(rays[i].multiple) * FanStep);
        // The strip list includes mojianB1, so stripping has to come before the new mover is
        // added.
        for (std::size_t i = 0; i < rays.size(); ++i) StripShotBehaviours(*shots[i]);
        for (std::size_t i = 0; i < rays.size(); ++i) shots[i]->AddComponent<mojianB1>();
    });
}

// From the initial 5 the step runs 7.5, 10, 12.5, 12.5, 10 and on down to -12.5, which also comes
// twice. At 0 the multiples add no turn, and below 0 the two sides swap.
void zhzxControl::Swing() {
    // Turning round keeps the step, so the widest fan fires twice in a row.
    if (FanRising) {
        if (FanStep > kSwingBound) FanRising = false;
        else FanStep += kSwing;
    } else {
        if (FanStep <= -kSwingBound) FanRising = true;
        else FanStep -= kSwing;
    }
}

void zhzxControl::B5() {
    Volley([&] {
        // The step moves before any shot is taken, so a volley that fails still advances the
        // swing.
        Swing();
        std::array<engine::GameObject*, kFan7.size()> shots{};
        for (std::size_t i = 0; i < kFan7.size(); ++i) {
            const engine::Transform& at = FirePoint(std::size_t(kFan7[i].point));
            const std::string_view key = kFan7[i].point == 0 ? planes::ZhzxMaxCentreKey : planes::ZhzxMaxSideKey;
            shots[i] = TakeShot(key, at.position(), at.rotation());
            if (!shots[i]) return;
        }
        for (std::size_t i = 0; i < kFan7.size(); ++i) shots[i]->transform().Rotate(float(kFan7[i].multiple) * FanStep);
        for (engine::GameObject* shot : shots) StripShotBehaviours(*shot);
        // Index 0 is the centre shot because kFan7 lists fire point 0 first; reordering that table
        // would give mojianB3 to a side shot.
        shots[0]->AddComponent<mojianB3>();
        for (std::size_t i = 1; i < kFan7.size(); ++i) shots[i]->AddComponent<mojianB2>();
    });
}

}  // namespace game
