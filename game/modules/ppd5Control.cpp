// ppd5, one volley (the sweeping stream):
//  1. `WeaponModule::FixedUpdate` (WeaponModule.cpp) steps the level's countdown, 0.02 off each
//     physics step while fire is on, first at 0.1 s; at 0 `CDJGhit1` (level 5: `CDJGhit2`, the max
//     key), then back to 0.15 .. 0.06 s.
//  2. `Stream`: two copies at `Pos1`, each `Refit<ppdB1>`; `SweepAngle` steps by `SweepStep`
//     between `SweepMin` 3 and `SweepMax` 18 (turning past each end once), one copy turned by
//     +angle, the other by -angle.
//  3. `ppdB1` (ppdB1.cpp): 8 units/s; a hit effect on each enemy it passes; back at the boundary.
#include "game/modules/ppd5Control.h"

#include <array>
#include <cstddef>

#include "game/modules/ModulePools.h"
#include "game/modules/ppdB1.h"

namespace game {

ppd5Control::ppd5Control() : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(ppd5Pool::Instance()); }}) {
    UseLevelsOf<ppd5Control>();
    SetLevels([this](int level) { level < kLevels ? CDJGhit1() : CDJGhit2(); });
}

void ppd5Control::CDJGhit1() { Stream(modules::PpdShotKey); }
void ppd5Control::CDJGhit2() { Stream(modules::PpdMaxShotKey); }

void ppd5Control::Stream(std::string_view key) {
    Guarded([&] {
        if (!Pos1) throw engine::MissingObject("ppd5Control has no Pos1");
        engine::GameObject& a = Take(key, Pos1->position());
        engine::GameObject& b = Take(key, Pos1->position());
        Refit<ppdB1>(a);
        Refit<ppdB1>(b);
        // The test reads the angle before the step, so each end is passed by one step.
        if (SweepAngle > SweepMax || SweepAngle < SweepMin) SweepStep = -SweepStep;
        SweepAngle += SweepStep;
        a.transform().Rotate(SweepAngle);
        b.transform().Rotate(-SweepAngle);
    });
}

}  // namespace game
