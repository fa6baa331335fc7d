/*
 * Runs two independent countdowns per level: a quick stream and, beside it, a slower burst at
 * levels 1 to 4 or a sweeping fan at level 5. Fire points and behaviours of streams and bursts
 * stand in constant tables, which Fire works through in three passes: take all, strip all, equip
 * all. A burst fires once directly and twice more through the names registered in Reflect. The fan
 * has its own path, SweepFan, because its angles live in Fan and move on after each complete
 * volley.
 */
#include "game/planes/sssy5Control.h"

#include <array>
#include <cstddef>

#include "game/planes/PlanePools.h"
#include "game/planes/ShotMovers.h"

namespace game {

namespace {
KeyedPool* ZyhjPool() { return zyhjPool::Instance(); }

// One plain function per behaviour type, so a constant table can name the component a shot gets.
template <class Mover>
void Equip(engine::GameObject& shot) {
    shot.AddComponent<Mover>();
}

using Shot = sssy5Control::Shot;
// The tables use points 0 to 15 for bursts and 16 to 23 for streams; the fan uses 24 and 25.
constexpr int kFirePoints = 32;
constexpr int kFanLeft = 24;
constexpr int kFanRight = 25;
// Size of the largest table: kBurst3 holds 2 * 8 = 16 shots. A bigger table needs this raised, as
// at() in Fire throws beyond it.
constexpr std::size_t kMostShots = 16;
constexpr float kRepeat1 = 0.15f;
constexpr float kRepeat2 = 0.3f;

// The streams are symmetrical: points p and 39 - p get the same behaviour, so 16 pairs with 23 and
// 17 with 22.
constexpr std::array<Shot, 4> kSideStream1{
    {{16, &Equip<zyhjb1>}, {17, &Equip<zyhjb2>}, {22, &Equip<zyhjb2>}, {23, &Equip<zyhjb1>}}};
constexpr std::array<Shot, 6> kSideStream2{{{16, &Equip<zyhjb1>},
                                            {17, &Equip<zyhjb2>},
                                            {18, &Equip<zyhjb3>},
                                            {21, &Equip<zyhjb3>},
                                            {22, &Equip<zyhjb2>},
                                            {23, &Equip<zyhjb1>}}};
constexpr std::array<Shot, 8> kSideStream3{{{16, &Equip<zyhjb1>},
                                            {17, &Equip<zyhjb2>},
                                            {18, &Equip<zyhjb3>},
                                            {19, &Equip<zyhjb4>},
                                            {20, &Equip<zyhjb4>},
                                            {21, &Equip<zyhjb3>},
                                            {22, &Equip<zyhjb2>},
                                            {23, &Equip<zyhjb1>}}};
constexpr std::array<Shot, 8> kPiercingStream{{{16, &Equip<zyhjb4>},
                                               {17, &Equip<PiercingBulletFast>},
                                               {18, &Equip<PiercingBullet>},
                                               {19, &Equip<PiercingBulletFast>},
                                               {20, &Equip<PiercingBulletFast>},
                                               {21, &Equip<PiercingBullet>},
                                               {22, &Equip<PiercingBulletFast>},
                                               {23, &Equip<zyhjb4>}}};

// The first `n` fire points of each half of the burst group (0 to 7 and 8 to 15).
template <std::size_t N>
constexpr std::array<Shot, 2 * N> BurstOf() {
    std::array<Shot, 2 * N> shots{};
    for (std::size_t i = 0; i < N; ++i) {
        shots[i] = {int(i), &Equip<StraightBullet>};
        shots[N + i] = {int(8 + i), &Equip<StraightBullet>};
    }
    return shots;
}
// With N = 4 this is points 0 to 3 and 8 to 11, eight shots in all; kBurst2 adds 4, 5, 12 and 13,
// and kBurst3 fills both halves.
constexpr auto kBurst1 = BurstOf<4>();
constexpr auto kBurst2 = BurstOf<6>();
constexpr auto kBurst3 = BurstOf<8>();
}  // namespace

sssy5Control::sssy5Control()
    : PlaneHull(HullVariant{.pool = &ZyhjPool,
                            .firePoints = {{.holder = {0, 0}, .count = kFirePoints}},
                            .strip = HullVariant::Strip<StraightBullet, zyhjb1, zyhjb2, zyhjb3, zyhjb4, PiercingBullet,
                                                        PiercingBulletFast, StraightBulletMedium>(),
                            .logMaxEnd = true}) {
    // Per level the stream first, then the burst; both may fire in one step.
    AddCountdown(1, StreamCountdown1, 0.15f, [this] { SideStream1(); });
    AddCountdown(1, BurstCountdown1, 2.0f, [this] { Burst(&sssy5Control::BNorSg1, planes::SssyBurstRoutine1); });
    AddCountdown(2, StreamCountdown2, 0.13f, [this] { SideStream2(); });
    AddCountdown(2, BurstCountdown2, 1.8f, [this] { Burst(&sssy5Control::BNorSg2, planes::SssyBurstRoutine2); });
    AddCountdown(3, StreamCountdown3, 0.12f, [this] { SideStream3(); });
    AddCountdown(3, BurstCountdown3, 1.5f, [this] { Burst(&sssy5Control::BNorSg3, planes::SssyBurstRoutine3); });
    // Level 4 reuses level 3's stream and burst; its burst comes round sooner, at 1.2 instead of
    // 1.5.
    AddCountdown(4, StreamCountdown4, 0.12f, [this] { SideStream3(); });
    AddCountdown(4, BurstCountdown4, 1.2f, [this] { Burst(&sssy5Control::BNorSg3, planes::SssyBurstRoutine3); });
    AddCountdown(5, StreamCountdown5, 0.08f, [this] { PiercingStream(); });
    AddCountdown(5, FanCountdown, 0.03f, [this] { SweepFan(); });
}

void sssy5Control::Burst(void (sssy5Control::*burst)(), std::string_view routine) {
    (this->*burst)();
    Invoke(routine, kRepeat1);
    Invoke(routine, kRepeat2);
}

void sssy5Control::SideStream1() { Fire(planes::SssyStreamKey, kSideStream1); }
void sssy5Control::SideStream2() { Fire(planes::SssyStreamKey, kSideStream2); }
void sssy5Control::SideStream3() { Fire(planes::SssyStreamKey, kSideStream3); }
void sssy5Control::PiercingStream() { Fire(planes::SssyPiercingStreamKey, kPiercingStream); }
void sssy5Control::BNorSg1() { Fire(planes::SssyBurstKey, kBurst1); }
void sssy5Control::BNorSg2() { Fire(planes::SssyBurstKey, kBurst2); }
void sssy5Control::BNorSg3() { Fire(planes::SssyBurstKey, kBurst3); }

void sssy5Control::Fire(std::string_view key, std::span<const Shot> shots) {
    Volley([&] {
        // Every shot is taken before any is stripped: a volley that fails replaces no behaviour.
        std::array<engine::GameObject*, kMostShots> taken{};
        for (std::size_t i = 0; i < shots.size(); ++i) {
            const engine::Transform& at = FirePoint(std::size_t(shots[i].point));
            taken.at(i) = TakeShot(key, at.position(), at.rotation());
            if (!taken[i]) return;
        }
        // The equipped types are on the strip list, so stripping must come before equipping or it
        // would remove the new behaviour.
        for (std::size_t i = 0; i < shots.size(); ++i) StripShotBehaviours(*taken[i]);
        for (std::size_t i = 0; i < shots.size(); ++i) shots[i].equip(*taken[i]);
    });
}

void sssy5Control::SweepFan() {
    Volley([&] {
        // Four upright at each fan fire point, turned after they are all taken.
        std::array<engine::GameObject*, 2 * 4> taken{};
        for (std::size_t i = 0; i < taken.size(); ++i) {
            const engine::Transform& at = FirePoint(std::size_t(i < 4 ? kFanLeft : kFanRight));
            taken[i] = TakeShot(planes::SssyFanKey, at.position(), 0);
            if (!taken[i]) return;
        }
        for (std::size_t i = 0; i < 4; ++i) {
            // Each angle serves a mirrored pair: 45 turns one shot by 45 at point 24 and its
            // partner by -45 at point 25.
            taken[i]->transform().Rotate(Fan[i].value);
            taken[4 + i]->transform().Rotate(-Fan[i].value);
        }
        // The angles advance after use, and only once all eight shots were taken; a volley that
        // stops early keeps them for the next.
        Sweep();
        for (engine::GameObject* shot : taken) StripShotBehaviours(*shot);
        for (engine::GameObject* shot : taken) shot->AddComponent<StraightBulletMedium>();
    });
}

// Angles are not clamped; they turn round on the step that reaches or passes a bound. The fourth
// starts at 145 and goes 149, 153 and on to 173, past its upper 170, then falls to 149, below 150,
// and rises again.
void sssy5Control::Sweep() {
    for (FanAngle& a : Fan) {
        a.value += a.rising ? a.step : -a.step;
        if (a.value >= a.upper) a.rising = false;
        else if (a.value <= a.lower) a.rising = true;
    }
}

}  // namespace game
