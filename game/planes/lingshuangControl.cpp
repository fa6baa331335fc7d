/*
 * Fires slow shedding shots and triggers the muzzle animation with each volley. Levels 1 to 4
 * share B1 at intervals from 0.22 down to 0.16; level 5 uses B2, whose paired shots go out at
 * 0.20.
 */
#include "game/planes/lingshuangControl.h"

#include "game/planes/PlanePools.h"
#include "game/planes/SlowRiseBullet.h"
#include "game/planes/Texts.h"
#include "game/planes/lingshuangB1.h"
#include "game/planes/lingshuangB2.h"

namespace game {

namespace {
KeyedPool* LingshuangPool() { return lingshuangPool::Instance(); }
}  // namespace

// The strip list also names SlowRiseBullet, which neither volley adds.
lingshuangControl::lingshuangControl()
    : PlaneHull(HullVariant{.pool = &LingshuangPool,
                            .firePoints = {{.holder = {0}, .count = 2}},
                            .strip = HullVariant::Strip<lingshuangB1, lingshuangB2, SlowRiseBullet>(),
                            .afterStrip = HullVariant::AfterStrip::Nothing,
                            .logMaxEnd = true}) {
    AddCountdown(1, FireCountdown1, 0.22f, [this] { B1(); });
    AddCountdown(2, FireCountdown2, 0.20f, [this] { B1(); });
    AddCountdown(3, FireCountdown3, 0.18f, [this] { B1(); });
    AddCountdown(4, FireCountdown4, 0.16f, [this] { B1(); });
    AddCountdown(5, FireCountdown5, 0.20f, [this] { B2(); });
}

void lingshuangControl::B1() {
    Volley([&] {
        // Set before a shot is taken, so the flash plays even when the pool has none; the animator
        // must be assigned by then.
        hit->SetTrigger(planes::MuzzleFlashTrigger);
        Shoot<lingshuangB1>(planes::LingshuangShotKey, transform().position(), 0);
    });
}

void lingshuangControl::B2() {
    Volley([&] {
        hit->SetTrigger(planes::MuzzleFlashTrigger);
        engine::GameObject* first = TakeShot(planes::LingshuangMaxShotKey, FirePoint(0).position(), 0);
        if (!first) return;
        // Both shots are taken before either is stripped, so a missing second one leaves the first
        // without a new mover.
        engine::GameObject* second = TakeShot(planes::LingshuangMaxShotKey, FirePoint(1).position(), 0);
        if (!second) return;
        StripShotBehaviours(*first);
        StripShotBehaviours(*second);
        first->AddComponent<lingshuangB2>();
        second->AddComponent<lingshuangB2>();
    });
}

}  // namespace game
