#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"

namespace game {

// What the boss bullets share: the move along their own down axis, the screen box, the tags
// they vanish on, and the checked lookup of a bullet's behaviour.
namespace boss_bullet {

void MoveDown(engine::Transform& t, float distance);
// Outside x -5 to 5 or y -6 to 6; the edges themselves are inside.
bool OffScreen(engine::Vector3 p);
// The player, a shield bubble or the screen boundary.
bool EndsOn(const engine::GameObject& other);
void MakeBoxTrigger(engine::Component& c);
void MakeCircleTrigger(engine::Component& c);

}  // namespace boss_bullet

// A boss bullet with a speed ramp: every tick adds the step while the speed is below the end,
// and the first tick that finds it there ends the ramp, so the last step may overshoot.
class BossRampBullet : public engine::Behaviour {
public:
    float speed = 3;
    float endspeed = 3;
    float bc = 0;

    void SetSpeed(float value) { speed = value; }
    void SetSpeedRamp(float start, float end, float step);
    void yanchi();
    void ADD();
    void die() { gameObject().SetActive(false); }

    static void Reflect(engine::Reflection<BossRampBullet>& r) {
        r.field("speed", &BossRampBullet::speed)
            .field("endspeed", &BossRampBullet::endspeed)
            .method("yanchi", &BossRampBullet::yanchi)
            .method("ADD", &BossRampBullet::ADD)
            .method("die", &BossRampBullet::die);
    }

protected:
    explicit BossRampBullet(float tick) : tick_(tick) {}

private:
    float tick_;
};

}  // namespace game
