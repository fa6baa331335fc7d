/*
 * Fires a plane's volleys from fourteen fire points at levels 1 to 4 and from a counter-driven
 * spray at level 5. The constructor ties each level to a countdown; when it fires, part of the
 * volley goes out at once and the rest is queued by routine name, so each name must be registered
 * in Reflect. Row, Spray and SidePair take shots from the pool, strip old behaviours and attach a
 * new mover. SprayCounter and FanCounter carry over from one cycle to the next and set the spray
 * angles.
 */
#include "game/planes/cyyl5Control.h"

#include <array>

#include "game/planes/PlanePools.h"
#include "game/planes/ShotMovers.h"

namespace game {

namespace {
KeyedPool* Cyyl5Pool() { return cyyl5Pool::Instance(); }

constexpr std::size_t kFirePoints = 14;
// Indexes 4 to 7, both ends included.
constexpr int kFirstMiddle = 4;  // the four middle fire points take the next key up
constexpr int kLastMiddle = 7;
constexpr float kSweepOffset = 0.3f;
constexpr float kFanOffset = 0.33f;
// SprayCounter runs from 1 to 48 and then back to 1, which takes the sweep in B4 from 24 down to
// -23 degrees.
constexpr int kSprayTurn = 48;
// FanCounter runs from 1 to 24. With two degrees a count, B7 goes from 24 down to -22 and B8 from
// -24 up to 22.
constexpr int kFanTurn = 24;
}  // namespace

cyyl5Control::cyyl5Control()
    : PlaneHull(HullVariant{.pool = &Cyyl5Pool,
                            .firePoints = {{.holder = {0, 0}, .count = int(kFirePoints)}},
                            .strip = HullVariant::Strip<cyyl5B1, cyyl5B2>()}) {
    FireCountdown1 = FireCountdown2 = FireCountdown3 = FireCountdown4 = FireCountdown5 = 0.2f;
    AddCountdown(1, FireCountdown1, 1.0f, [this] { RowWithRepeats(&cyyl5Control::B11, planes::CyylRowRoutine1); });
    AddCountdown(2, FireCountdown2, 0.9f, [this] { RowWithRepeats(&cyyl5Control::B12, planes::CyylRowRoutine2); });
    AddCountdown(3, FireCountdown3, 0.8f, [this] { RowWithRepeats(&cyyl5Control::B13, planes::CyylRowRoutine3); });
    AddCountdown(4, FireCountdown4, 0.7f, [this] { RowWithRepeats(&cyyl5Control::B14, planes::CyylRowRoutine4); });
    AddCountdown(5, FireCountdown5, 0.18f, [this] { Cycle(); });
}

// Fires the row now and again after 0.1 and 0.2, so the last repeat is out well before the
// shortest row interval, 0.7, has passed.
void cyyl5Control::RowWithRepeats(void (cyyl5Control::*row)(), std::string_view routine) {
    (this->*row)();
    Schedule(routine, {RepeatDelay, 2 * RepeatDelay});
}

void cyyl5Control::Schedule(std::string_view routine, std::initializer_list<float> delays) {
    for (float delay : delays) Invoke(routine, delay);
}

// Ten shots: points 4 to 7 use the second key, points 1 to 3 and 8 to 10 the first.
void cyyl5Control::B11() { Row(1, 10, planes::CyylShotKey1, planes::CyylShotKey2); }
void cyyl5Control::B12() { Row(1, 10, planes::CyylShotKey2, planes::CyylShotKey3); }
void cyyl5Control::B13() { Row(0, 11, planes::CyylShotKey3, planes::CyylShotKey4); }
// Uses every fire point, 0 to 13, and so fills the shots array in Row completely.
void cyyl5Control::B14() { Row(0, 13, planes::CyylShotKey4, planes::CyylShotKey5); }

void cyyl5Control::Row(int first, int last, std::string_view outer, std::string_view inner) {
    Volley([&] {
        // Every shot is taken before any is stripped: a row that fails leaves the rest untouched.
        std::array<engine::GameObject*, kFirePoints> shots{};
        std::size_t n = 0;
        for (int i = first; i <= last; ++i) {
            const engine::Transform& at = FirePoint(std::size_t(i));
            const bool middle = i >= kFirstMiddle && i <= kLastMiddle;
            engine::GameObject* shot = TakeShot(middle ? inner : outer, at.position(), at.rotation());
            if (!shot) return;
            shots.at(n++) = shot;
        }
        // Stripping must precede AddComponent, because cyyl5B1 is itself on the strip list.
        for (std::size_t i = 0; i < n; ++i) StripShotBehaviours(*shots[i]);
        for (std::size_t i = 0; i < n; ++i) shots[i]->AddComponent<cyyl5B1>();
    });
}

// Queues 22 sprays and five side-pair checks, counting the immediate ones. The longest delay,
// 0.088, lies inside the 0.18 interval, so one cycle's shots are due before the next cycle begins.
void cyyl5Control::Cycle() {
    B4();
    Schedule(planes::CyylSweepRoutine, {0.02f, 0.04f, 0.06f, 0.08f});
    B5();
    Schedule(planes::CyylMirrorSweepRoutine, {0.02f, 0.04f, 0.06f, 0.08f});
    Schedule(planes::CyylFanRoutine, {0.005f, 0.025f, 0.045f, 0.055f, 0.065f, 0.075f});
    Schedule(planes::CyylMirrorFanRoutine, {0.015f, 0.035f, 0.055f, 0.065f, 0.075f, 0.085f});
    B6();
    Schedule(planes::CyylSidePairRoutine, {0.018f, 0.038f, 0.078f, 0.088f});
}

// The angle is computed from the counter before Spray advances it. With the counter at 1, B4 fires
// at 24 degrees and moves it to 2, so a B5 that follows directly fires at -23.
void cyyl5Control::B4() { Spray(kSweepOffset, float(25 - SprayCounter), false); }
void cyyl5Control::B5() { Spray(kSweepOffset, float(SprayCounter - 25), false); }
void cyyl5Control::B7() { Spray(kFanOffset, float(26 - 2 * FanCounter), true); }
void cyyl5Control::B8() { Spray(kFanOffset, float(2 * FanCounter - 26), true); }

void cyyl5Control::Spray(float offset, float angle, bool fan) {
    Volley([&] {
        const engine::Vector3 at = transform().position();
        engine::GameObject* shot = TakeShot(planes::CyylSprayKey, {at.x, at.y - offset, at.z}, transform().rotation());
        // No shot: the counters stay where they are.
        if (!shot) return;
        StripShotBehaviours(*shot);
        shot->AddComponent<cyyl5B2>();
        shot->transform().Rotate(angle);
        // Sweeps and fans both advance this counter, so fan shots also shift the next sweep angle
        // and the side-pair checks.
        SprayCounter = SprayCounter % kSprayTurn + 1;
        if (fan) FanCounter = FanCounter % kFanTurn + 1;
    });
}

void cyyl5Control::B6() {
    Volley([&] {
        // Both tests can pass together: at 35, the one such value from 1 to 48, four shots leave.
        // B6 reads the counter without moving it.
        if (SprayCounter % 5 == 0) SidePair(5, 6, 0.05f);
        if (SprayCounter % 7 == 0) SidePair(4, 7, 1.5f);
    });
}

void cyyl5Control::SidePair(std::size_t left, std::size_t right, float turn) {
    const engine::Transform& a = FirePoint(left);
    const engine::Transform& b = FirePoint(right);
    engine::GameObject* first = TakeShot(planes::CyylSidePairKey, a.position(), a.rotation());
    // Throwing leaves the whole volley, so B6 does not go on to a second pair. Neither shot is
    // altered until both have been taken.
    if (!first) throw engine::MissingObject("no side-pair shot");
    engine::GameObject* second = TakeShot(planes::CyylSidePairKey, b.position(), b.rotation());
    if (!second) throw engine::MissingObject("no side-pair shot");
    StripShotBehaviours(*first);
    StripShotBehaviours(*second);
    first->AddComponent<cyyl5B2>();
    second->AddComponent<cyyl5B2>();
    // Opposite turns keep the pair mirrored, for example 1.5 and -1.5 degrees.
    first->transform().Rotate(turn);
    second->transform().Rotate(-turn);
}

}  // namespace game
