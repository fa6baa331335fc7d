#pragma once

#include "game/modules/ModulePools.h"
#include "game/modules/WeaponModule.h"

namespace game {

// Radial bursts of seeking missiles (sdmy5B1) from the module's own position: 3, 4, 5 and 6 at
// levels 1 to 4; at level 5 six of the level-5 key, and the burst again 0.3 s later.
//
// 1. Countdown of the level runs out: CDJGhit1 fires the burst `number` selects (the level of
//    the previous firing step + 1, so the first volley after a change is the old level's).
// 2. Level 5 only: CDJGhit1 again by name after 0.3 s.
// 3. Each missile, `sdmy5B1` (sdmy5B1.cpp): FindTar by name every 0.02 s until an enemy below y 5
//    and right of x -2; speed from 2 up by 0.045 a step to 14, turning toward the target (up to 10
//    degrees a step); a lost target brings one more search at 6 units/s. An enemy or the boundary
//    hands it back.
class sdmy5Control final : public WeaponModule {
public:
    // Its pool, placed in the scenes by its registration.
    using ScenePool = sdmy5Pool;

    sdmy5Control();

    void CDJGhit1();

    int salvo() const { return number; }

    static void Reflect(engine::Reflection<sdmy5Control>& r) {
        r.base<WeaponModule>()
            .readsData(&ReadLevels<sdmy5Control>)
            .method(modules::CDJGhit1Method.data(), &sdmy5Control::CDJGhit1);
    }

protected:
    void AfterFiringStep(int level) override { number = level + 1; }

private:
    int number = 5;
};

}  // namespace game
