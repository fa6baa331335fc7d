/*
 * Fires bursts of single shots from one fire point, with the countdown of each level choosing the
 * shot key, the interval and the number of repeats. Burst calls the level's B method directly for
 * the first shot and by its registered name for the rest, and both routes end in Fire, which
 * launches a shot with huandieB1.
 */
#include "game/planes/mzhd5Control.h"

#include "game/planes/PlanePools.h"
#include "game/planes/huandieB1.h"

namespace game {

namespace {
KeyedPool* Mzhd5Pool() { return mzhd5Pool::Instance(); }
}  // namespace

mzhd5Control::mzhd5Control()
    : PlaneHull(HullVariant{.pool = &Mzhd5Pool,
                            .firePoints = {{.count = 1}},
                            .strip = HullVariant::Strip<huandieB1>(),
                            .afterStrip = HullVariant::AfterStrip::ParentToPlane,
                            .logMaxEnd = true}) {
    AddCountdown(1, FireCountdown1, 1.8f, [this] { Burst(&mzhd5Control::B1, planes::MzhdRoutine1, {0.15f, 0.3f}); });
    AddCountdown(2, FireCountdown2, 1.6f, [this] { Burst(&mzhd5Control::B2, planes::MzhdRoutine2, {0.15f, 0.3f}); });
    AddCountdown(3, FireCountdown3, 1.4f, [this] { Burst(&mzhd5Control::B3, planes::MzhdRoutine3, {0.14f, 0.28f}); });
    AddCountdown(4, FireCountdown4, 1.2f, [this] { Burst(&mzhd5Control::B4, planes::MzhdRoutine4, {0.12f, 0.24f}); });
    AddCountdown(5, FireCountdown5, 1.0f, [this] {
        Burst(&mzhd5Control::B5, planes::MzhdRoutine5, {0.1f, 0.2f, 0.3f, 0.4f});
    });
}

void mzhd5Control::Burst(void (mzhd5Control::*shot)(), std::string_view routine, std::initializer_list<float> repeats) {
    (this->*shot)();
    // The name must be the one Reflect registers for the same B method, or the repeats would not
    // match the first shot. Level 5 gives four delays, so five shots leave at 0, 0.1, 0.2, 0.3 and
    // 0.4 s.
    for (float delay : repeats) Invoke(routine, delay);
}

void mzhd5Control::Fire(std::string_view key) {
    Volley([&] { Shoot<huandieB1>(key, FirePoint(0).position(), 0); });
}

void mzhd5Control::B1() { Fire(planes::MzhdShotKey1); }
void mzhd5Control::B2() { Fire(planes::MzhdShotKey2); }
void mzhd5Control::B3() { Fire(planes::MzhdShotKey3); }
void mzhd5Control::B4() { Fire(planes::MzhdShotKey4); }
void mzhd5Control::B5() { Fire(planes::MzhdShotKey5); }

}  // namespace game
