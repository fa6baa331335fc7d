/*
 * Fires volleys of sparks from up to ten fire points, growing from four shots at level 1 to ten at
 * level 5. The five countdowns all call Cen, which picks the volley by FireLevel, and each B
 * method passes one constant table to Fire. A table row gives the fire point, the pool key and the
 * function that adds the shot's behaviour. Fire takes the whole volley first, then strips it and
 * equips it, so no shot is altered until all are in hand.
 */
#include "game/planes/wxlyControl.h"

#include <array>
#include <cstddef>

#include "engine/core/Log.h"
#include "game/planes/PlanePools.h"
#include "game/planes/SparkShots.h"
#include "game/planes/Texts.h"

namespace game {

namespace {
KeyedPool* WxlyPool() { return wxlyPool::Instance(); }

// Gives each spark type a function of the same signature, which lets one table mix types.
template <class Spark>
void Equip(engine::GameObject& shot) {
    shot.AddComponent<Spark>();
}

using Shot = wxlyControl::Shot;
using planes::WxlyPowerShotKey;
using planes::WxlyShotKey;
// Also the size of the array in Fire; kVolley5 fills all ten places.
constexpr std::size_t kFirePoints = 10;
constexpr auto* kB1 = &Equip<wxlyB1>;
constexpr auto* kB2 = &Equip<wxlyB2>;
constexpr auto* kSpark = &Equip<PiercingSparkBullet>;
constexpr auto* kFast = &Equip<PiercingSparkBulletFast>;
constexpr auto* kFastest = &Equip<PiercingSparkBulletFastest>;

constexpr std::array<Shot, 4> kVolley1{
    {{4, WxlyShotKey, kB2}, {5, WxlyShotKey, kB2}, {6, WxlyShotKey, kB1}, {7, WxlyShotKey, kB1}}};
// Level 1's four shots plus points 2 and 3.
constexpr std::array<Shot, 6> kVolley2{{{2, WxlyShotKey, kSpark},
                                        {3, WxlyShotKey, kSpark},
                                        {4, WxlyShotKey, kB2},
                                        {5, WxlyShotKey, kB2},
                                        {6, WxlyShotKey, kB1},
                                        {7, WxlyShotKey, kB1}}};
// Adds points 0 and 1 to the six of level 2.
constexpr std::array<Shot, 8> kVolley3{{{0, WxlyShotKey, kFast},
                                        {1, WxlyShotKey, kFast},
                                        {2, WxlyShotKey, kSpark},
                                        {3, WxlyShotKey, kSpark},
                                        {4, WxlyShotKey, kB2},
                                        {5, WxlyShotKey, kB2},
                                        {6, WxlyShotKey, kB1},
                                        {7, WxlyShotKey, kB1}}};
// Same points and behaviours as kVolley3; what changes is the power key at points 0, 1, 4 and 5.
constexpr std::array<Shot, 8> kVolley4{{{0, WxlyPowerShotKey, kFast},
                                        {1, WxlyPowerShotKey, kFast},
                                        {2, WxlyShotKey, kSpark},
                                        {3, WxlyShotKey, kSpark},
                                        {4, WxlyPowerShotKey, kB2},
                                        {5, WxlyPowerShotKey, kB2},
                                        {6, WxlyShotKey, kB1},
                                        {7, WxlyShotKey, kB1}}};
// The power key is used throughout, and the behaviours shift: points 4 to 7 get kFast and kB2,
// while kB1 moves to the new points 8 and 9.
constexpr std::array<Shot, 10> kVolley5{{{0, WxlyPowerShotKey, kFastest},
                                         {1, WxlyPowerShotKey, kFastest},
                                         {2, WxlyPowerShotKey, kSpark},
                                         {3, WxlyPowerShotKey, kSpark},
                                         {4, WxlyPowerShotKey, kFast},
                                         {5, WxlyPowerShotKey, kFast},
                                         {6, WxlyPowerShotKey, kB2},
                                         {7, WxlyPowerShotKey, kB2},
                                         {8, WxlyPowerShotKey, kB1},
                                         {9, WxlyPowerShotKey, kB1}}};
}  // namespace

wxlyControl::wxlyControl()
    : PlaneHull(HullVariant{.pool = &WxlyPool,
                            .firePoints = {{.holder = {0, 0}, .count = int(kFirePoints)}},
                            .strip = HullVariant::Strip<wxlyB1, wxlyB2, PiercingSparkBullet, PiercingSparkBulletFast,
                                                        PiercingSparkBulletFastest>()}) {
    AddCountdown(1, FireCountdown1, 0.24f, [this] { Cen(); });
    AddCountdown(2, FireCountdown2, 0.22f, [this] { Cen(); });
    AddCountdown(3, FireCountdown3, 0.2f, [this] { Cen(); });
    AddCountdown(4, FireCountdown4, 0.18f, [this] { Cen(); });
    AddCountdown(5, FireCountdown5, 0.12f, [this] { Cen(); });
}

// The level is read when a countdown calls, not fixed by that countdown; a FireLevel outside 1 to
// 5 fires nothing.
void wxlyControl::Cen() {
    switch (FireLevel) {
        case 1: return B1();
        case 2: return B2();
        case 3: return B3();
        case 4: return B4();
        case 5: return B5();
        default: return;
    }
}

void wxlyControl::B1() {
    engine::Debug::Log(planes::WxlyLevel1Log);
    Fire(kVolley1);
}

void wxlyControl::B2() {
    engine::Debug::Log(planes::WxlyLevel2Log);
    Fire(kVolley2);
}

void wxlyControl::B3() { Fire(kVolley3); }
void wxlyControl::B4() { Fire(kVolley4); }
void wxlyControl::B5() { Fire(kVolley5); }

void wxlyControl::Fire(std::span<const Shot> shots) {
    Volley([&] {
        std::array<engine::GameObject*, kFirePoints> taken{};
        for (std::size_t i = 0; i < shots.size(); ++i) {
            // Upright whatever the fire point's turn.
            taken.at(i) = TakeShot(shots[i].key, FirePoint(std::size_t(shots[i].point)).position(), 0);
            // Stops before the strip pass, so shots already taken keep their behaviours.
            if (!taken[i]) return;
        }
        // Every type the tables add is on the constructor's strip list; a new one must be added
        // there too, or a reused shot would keep its old behaviour beside the new one.
        for (std::size_t i = 0; i < shots.size(); ++i) StripShotBehaviours(*taken[i]);
        for (std::size_t i = 0; i < shots.size(); ++i) shots[i].equip(*taken[i]);
    });
}

}  // namespace game
