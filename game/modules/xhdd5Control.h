#pragma once

#include <string_view>

#include "game/modules/ModulePools.h"
#include "game/modules/WeaponModule.h"

namespace game {

// Homing missiles in symmetric pairs from both sides of child 0, leaning outward; from level 2
// on a salvo adds pairs nearer the centre line a few hundredths of a second apart. The missiles
// keep the template's xhddB1, re-initialised at every launch.
//
// Salvo by `number` (the level of the previous firing step + 1), delays in delay steps:
//   2: outer pair (±0.4, 6 × 7 = ±42°)
//   3: Level53 now, Level51 after 1 (delay step 0.055, angle step 8)
//   4: Level53 now, Level52 after 1, Level51 after 2 (0.048, 8)
//   5: outer pair now, Level53, Level52, Level51 after 1, 2, 3 (0.045, 5)
//   6: as 5 with the level-5 key, keeping the last delay step
// The delayed pairs go in toward the centre: Level53 (±0.3), Level52 (±0.2), Level51 (±0.1).
class xhdd5Control final : public WeaponModule {
public:
    // Its pool, placed in the scenes by its registration.
    using ScenePool = xhdd5Pool;

    xhdd5Control();

    void Level51();
    void Level52();
    void Level53();

    int salvo() const { return number; }
    float delayStep() const { return DelayStep; }

    static void Reflect(engine::Reflection<xhdd5Control>& r) {
        r.base<WeaponModule>()
            .readsData(&ReadLevels<xhdd5Control>)
            .method(modules::Level51Method.data(), &xhdd5Control::Level51)
            .method(modules::Level52Method.data(), &xhdd5Control::Level52)
            .method(modules::Level53Method.data(), &xhdd5Control::Level53);
    }

protected:
    void AfterFiringStep(int level) override { number = level + 1; }

private:
    void Salvo();
    void Pair(float offset, float factor);

    float AngleStep = 5;
    float DelayStep = 0.045f;
    bool MaxKey = false;
    int number = 5;
};

}  // namespace game
