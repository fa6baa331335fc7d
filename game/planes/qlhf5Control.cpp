/*
 * Fires ten shots at once from two rows of five fire points, one speed per column. A countdown
 * stores the level's key in CurrentShotKey before calling its B method, because Fire reads the key
 * from there. Fire takes all ten shots from the pool and then writes ShotSpeed into the qlhfB1
 * each one already carries.
 */
#include "game/planes/qlhf5Control.h"

#include <cstddef>

#include "game/planes/PlanePools.h"
#include "game/planes/Texts.h"
#include "game/planes/qlhfB1.h"

namespace game {

namespace {
KeyedPool* QlhfPool() { return qlhfPool::Instance(); }

constexpr std::size_t kRow = 5;
constexpr std::size_t kFirePoints = 2 * kRow;
// The only speeds the plane hands out.
constexpr float kSpeed1 = 9;
constexpr float kSpeed2 = 10.5f;
constexpr float kSpeed3 = 12;
constexpr float kSpeed4 = 13.5f;
constexpr float kSpeed5 = 15;
constexpr float kSpeed6 = 16.5f;
}  // namespace

qlhf5Control::qlhf5Control()
    : PlaneHull(
          HullVariant{.pool = &QlhfPool,
                      .firePoints = {{.holder = {0, 0}, .count = int(kRow)}, {.holder = {0, 1}, .count = int(kRow)}},
                      .logMaxEnd = true}) {
    AddCountdown(1, FireCountdown1, 0.24f, [this] {
        CurrentShotKey = planes::QlhfShotKey1;
        B1();
    });
    AddCountdown(2, FireCountdown2, 0.21f, [this] {
        CurrentShotKey = planes::QlhfShotKey2;
        B2();
    });
    AddCountdown(3, FireCountdown3, 0.18f, [this] {
        CurrentShotKey = planes::QlhfShotKey3;
        B3();
    });
    AddCountdown(4, FireCountdown4, 0.15f, [this] {
        CurrentShotKey = planes::QlhfShotKey4;
        B4();
    });
    AddCountdown(5, FireCountdown5, 0.11f, [this] {
        CurrentShotKey = planes::QlhfShotKey5;
        B5();
    });
}

// Entries follow the fire points of a row. Levels 1 to 4 differ in the first entry alone, which
// goes from 9 through 10.5 and 12 to 13.5; level 5 raises all five.
void qlhf5Control::B1() { Fire({kSpeed1, kSpeed2, kSpeed3, kSpeed2, kSpeed1}); }
void qlhf5Control::B2() { Fire({kSpeed2, kSpeed2, kSpeed3, kSpeed2, kSpeed1}); }
void qlhf5Control::B3() { Fire({kSpeed3, kSpeed2, kSpeed3, kSpeed2, kSpeed1}); }
void qlhf5Control::B4() { Fire({kSpeed4, kSpeed2, kSpeed3, kSpeed2, kSpeed1}); }
void qlhf5Control::B5() { Fire({kSpeed6, kSpeed4, kSpeed5, kSpeed3, kSpeed2}); }

void qlhf5Control::Fire(const RowSpeeds& speeds) {
    Volley([&] {
        std::array<engine::GameObject*, kFirePoints> shots{};
        for (std::size_t i = 0; i < kFirePoints; ++i) {
            // Upright whatever the fire point's turn: the rows fire straight up the screen.
            shots[i] = TakeShot(CurrentShotKey, FirePoint(i).position(), 0);
            if (!shots[i]) return;
        }
        for (std::size_t i = 0; i < kFirePoints; ++i) {
            qlhfB1* shot = shots[i]->GetComponent<qlhfB1>();
            if (!shot) throw engine::MissingObject("shot '" + shots[i]->name + "' carries no qlhfB1");
            // Both rows share the five speeds: shots 2 and 7 both get entry 2. The speed is
            // written on each use because a pooled shot still holds the one from its last flight.
            shot->ShotSpeed = speeds[i % kRow];
        }
    });
}

}  // namespace game
