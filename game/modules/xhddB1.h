#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/modules/Texts.h"

namespace game {

// xhdd5's homing missile, kept on the template: each launch re-initialises it (Relaunch). It
// flies straight at 6 units/s, searches from 0.3 s on every 0.02 s, then steers toward its
// target at `speed` with a turn rate that keeps growing; a lost target leaves it flying straight.
class xhddB1 final : public engine::Behaviour {
public:
    float speed = 10;
    float rotateSpeed = 200;
    float maxAngle = 40;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    // Called by the module at every launch.
    void Relaunch();
    void FindTar();
    void huishou();

    bool hasTarget() const { return HasTarget; }
    const engine::GameObject* target() const { return Target.get(); }

    static void Reflect(engine::Reflection<xhddB1>& r) {
        r.field("speed", &xhddB1::speed)
            .field("rotateSpeed", &xhddB1::rotateSpeed)
            .field("maxAngle", &xhddB1::maxAngle)
            .method(modules::FindTarMethod.data(), &xhddB1::FindTar)
            .method(modules::HuishouMethod.data(), &xhddB1::huishou);
    }

private:
    engine::Rigidbody2D& Body();

    engine::ObjectRef<engine::GameObject> Target;
    bool HasTarget = false;
    engine::ObjectRef<engine::Rigidbody2D> Rb;
};

}  // namespace game
