#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/modules/ModulePools.h"
#include "game/modules/WeaponModule.h"

namespace game {

// A twin stream from Pos1: each volley two shots (ppdB1) turned by ± the sweep angle, which
// steps by 3° between 0° and 21° and back (6, 9, ..., 21, 18, ..., 0, 3, 6, ...). Levels 1 to 4
// fire CDJGhit1, level 5 CDJGhit2 with its own key; both step the one sweep.
class ppd5Control final : public WeaponModule {
public:
    // Its pool, placed in the scenes by its registration.
    using ScenePool = ppd5Pool;

    engine::ObjectRef<engine::Transform> Pos1;
    engine::ObjectRef<engine::Transform> Pos2;

    ppd5Control();

    void CDJGhit1();
    void CDJGhit2();

    float sweepAngle() const { return SweepAngle; }

    static void Reflect(engine::Reflection<ppd5Control>& r) {
        r.base<WeaponModule>()
            .readsData(&ReadLevels<ppd5Control>)
            .field("Pos1", &ppd5Control::Pos1)
            .field("Pos2", &ppd5Control::Pos2);
    }

private:
    void Stream(std::string_view key);

    float SweepMin = 3;
    float SweepMax = 18;
    float SweepAngle = 3;
    float SweepStep = 3;
};

}  // namespace game
