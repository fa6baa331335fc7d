/*
 * Fires one mojianGaiB1 at a time from the plane's first fire point. Levels 1 to 4 share B1 and
 * differ only in interval, from 1.2 down to 0.6; level 5 switches to B2 and its own key.
 */
#include "game/planes/fhlyControl.h"

#include <string>

#include "game/planes/PlanePools.h"
#include "game/planes/Texts.h"
#include "game/planes/mojianGaiB1.h"

namespace game {

namespace {
KeyedPool* MojianGaiPool() { return mojianGaiPool::Instance(); }
}  // namespace

fhlyControl::fhlyControl()
    : PlaneHull(HullVariant{.pool = &MojianGaiPool, .strip = HullVariant::Strip<mojianGaiB1>()}) {
    AddCountdown(1, FireCountdown1, 1.2f, [this] { B1(); });
    AddCountdown(2, FireCountdown2, 1.0f, [this] { B1(); });
    AddCountdown(3, FireCountdown3, 0.8f, [this] { B1(); });
    AddCountdown(4, FireCountdown4, 0.6f, [this] { B1(); });
    AddCountdown(5, FireCountdown5, 0.2f, [this] { B2(); });
}

void fhlyControl::Fire(std::string_view key) {
    // The name must equal the key exactly, since mojianGaiB1 compares it with FhlyMaxShotKey when
    // it strikes.
    Volley([&] {
        // The shot learns from its name which hit effect it leaves.
        if (mojianGaiB1* shot = Shoot<mojianGaiB1>(key, FirePoint(0).position(), 0))
            shot->gameObject().name = std::string(key);
    });
}

void fhlyControl::B1() { Fire(planes::FhlyShotKey); }
void fhlyControl::B2() { Fire(planes::FhlyMaxShotKey); }

}  // namespace game
