#include "game/modules/ppd5Control.h"

#include <array>
#include <cstddef>

#include "game/modules/ModulePools.h"
#include "game/modules/ppdB1.h"

namespace game {

namespace {
constexpr std::array<float, 5> kPeriods{0.15f, 0.14f, 0.13f, 0.12f, 0.06f};
}  // namespace

ppd5Control::ppd5Control() : WeaponModule({.pool = [] { return static_cast<KeyedPool*>(ppd5Pool::Instance()); }}) {
    for (int level = 1; level <= 4; ++level)
        SetLevel(level, {.initial = 0.1f, .period = kPeriods[std::size_t(level - 1)]}, [this] { CDJGhit1(); });
    SetLevel(5, {.initial = 0.1f, .period = kPeriods[4]}, [this] { CDJGhit2(); });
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
