/*
 * Each level's countdown stores that level's key in CurrentShotKey and then fires, through B1 for
 * levels 1 to 4 and through B2 for level 5. Both volleys read the key from that field, so it has
 * to be set before the call.
 */
#include "game/planes/yyhl5Control.h"

#include <array>

#include "game/planes/PlanePools.h"

namespace game {

namespace {
KeyedPool* Yyhl5Pool() { return yyhl5Pool::Instance(); }

constexpr float kSpread = 6;
}  // namespace

yyhl5Control::yyhl5Control()
    : PlaneHull(HullVariant{.pool = &Yyhl5Pool, .firePoints = {{.count = 1}}, .logMaxEnd = true}) {
    AddCountdown(1, FireCountdown1, 0.19f, [this] {
        CurrentShotKey = planes::YyhlShotKey1;
        B1();
    });
    AddCountdown(2, FireCountdown2, 0.17f, [this] {
        CurrentShotKey = planes::YyhlShotKey2;
        B1();
    });
    AddCountdown(3, FireCountdown3, 0.15f, [this] {
        CurrentShotKey = planes::YyhlShotKey3;
        B1();
    });
    AddCountdown(4, FireCountdown4, 0.13f, [this] {
        CurrentShotKey = planes::YyhlShotKey4;
        B1();
    });
    AddCountdown(5, FireCountdown5, 0.09f, [this] {
        CurrentShotKey = planes::YyhlShotKey5;
        B2();
    });
}

void yyhl5Control::B1() {
    Volley([&] { TakeShot(CurrentShotKey, FirePoint(0).position(), 0); });
}

void yyhl5Control::B2() {
    Volley([&] {
        std::array<engine::GameObject*, 3> shots{};
        for (engine::GameObject*& shot : shots) {
            shot = TakeShot(CurrentShotKey, FirePoint(0).position(), 0);
            // A missing shot ends the volley before any turn; shots already taken keep the angle 0
            // they were given.
            if (!shot) return;
        }
        // shots[2] stays at angle 0. All three leave from the same point, so only these turns part
        // them.
        shots[0]->transform().Rotate(kSpread);
        shots[1]->transform().Rotate(-kSpread);
    });
}

}  // namespace game
