#pragma once

#include "engine/core/Reflection.h"
#include "game/modules/ModulePools.h"
#include "game/modules/WeaponModule.h"

namespace game {

// The burst module: three piercing shots a burst at levels 1 to 4, five at level 5 turned
// sideways 8 degrees apart. A burst's later shots are calls by name of the same routine.
class qwzx5Control final : public WeaponModule {
public:
    // Its pool, placed in the scenes by its registration.
    using ScenePool = qwzx5Pool;

    static constexpr float kOffsetStep = 8;
    static constexpr int kOffsets = 5;

    bool Right = false;  // the sign of the level-5 turn: counter-clockwise when set

    qwzx5Control();

    int offsetIndex() const { return index_; }

    static void Reflect(engine::Reflection<qwzx5Control>& r) {
        r.base<WeaponModule>()
            .readsData(&ReadLevels<qwzx5Control>)
            .field("Right", &qwzx5Control::Right)
            .method("CDJGhit1", &qwzx5Control::CDJGhit1)
            .method("CDJGhit2", &qwzx5Control::CDJGhit2)
            .method("CDJGhit3", &qwzx5Control::CDJGhit3)
            .method("CDJGhit4", &qwzx5Control::CDJGhit4)
            .method("CDJGhit5", &qwzx5Control::CDJGhit5);
    }

protected:
    void OnMaxAnimationStart() override { index_ = 0; }

private:
    void CDJGhit1() { Shoot(1); }
    void CDJGhit2() { Shoot(2); }
    void CDJGhit3() { Shoot(3); }
    void CDJGhit4() { Shoot(4); }
    void CDJGhit5() { Shoot(5); }
    void Shoot(int level);

    int index_ = 1;
};

}  // namespace game
