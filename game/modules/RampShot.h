#pragma once

#include <string_view>

#include "engine/core/Reflection.h"
#include "game/modules/ModuleShot.h"

namespace game {

// How one ramping projectile speeds up: `ttt` starts at `start` and grows by `raise` on every
// moving step (`fastRaise` for the copy named `fastKey`, the level-5 one).
struct RampProfile {
    float start = 1;
    float raise = 0;
    float fastRaise = 0;
    std::string_view fastKey;
};

// A projectile that starts moving one frame after its spawn and speeds up on every physics step:
// 5 × ttt × suaijian units per second along its up axis (xxmc5's drill, jzrm5's missile).
class RampShot : public ModuleShot {
public:
    static constexpr float kBaseSpeed = 5;

    bool go = false;
    bool go2 = false;  // raised with go, cleared on the next step
    float ttt = 1;
    float suaijian = 1;

    void Start() override;
    void FixedUpdate() override;

    void settimeOut();

    static void Reflect(engine::Reflection<RampShot>& r) {
        r.base<ModuleShot>().method("settimeOut", &RampShot::settimeOut);
    }

protected:
    explicit RampShot(RampProfile profile) : ttt(profile.start), profile_(profile) {}

private:
    RampProfile profile_;
};

}  // namespace game
