#pragma once

#include "engine/core/Reflection.h"
#include "game/bosses/BossBullet.h"

namespace game {

// The common bullet of damowang and ahlwControl: a ramp every 0.04 s and an optional delayed
// turn, which stops the ramp and sets off slowly in the new direction.
class ahlwB1 : public BossRampBullet {
public:
    float TurnAngle = 0;

    ahlwB1() : BossRampBullet(0.04f) {}

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void ScheduleTurn(float delay, float angle);
    void ycAng();
    void yanchi2();
    void ADD2() { speed = kRestartSpeed; }

    static void Reflect(engine::Reflection<ahlwB1>& r) {
        r.base<BossRampBullet>()
            .field("bc", &ahlwB1::bc)
            .field("TurnAngle", &ahlwB1::TurnAngle)
            .method("ycAng", &ahlwB1::ycAng)
            .method("yanchi2", &ahlwB1::yanchi2)
            .method("ADD2", &ahlwB1::ADD2);
    }

private:
    static constexpr float kRestartSpeed = 6;
};

}  // namespace game
