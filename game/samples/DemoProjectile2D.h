#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

// A projectile that flies along its up axis (its forward direction in this 2D world), shows a
// muzzle flash when it starts and, when it runs into the boundary, stops there with a hit effect.
// Any other collision is only logged. It lives 5 s.
class DemoProjectile2D : public engine::Behaviour {
public:
    float speed = 15;
    float hitOffset = 0;
    bool UseFirePointRotation = false;
    engine::Vector3 rotationOffset{};
    engine::Template hit;
    engine::Template flash;
    std::vector<engine::ObjectRef<engine::GameObject>> Detached;
    engine::ObjectRef<engine::Rigidbody2D> body;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    static void Reflect(engine::Reflection<DemoProjectile2D>& r) {
        r.field("speed", &DemoProjectile2D::speed)
            .field("hitOffset", &DemoProjectile2D::hitOffset)
            .field("UseFirePointRotation", &DemoProjectile2D::UseFirePointRotation)
            .field("rotationOffset", &DemoProjectile2D::rotationOffset)
            .field("hit", &DemoProjectile2D::hit)
            .field("flash", &DemoProjectile2D::flash)
            .field("Detached", &DemoProjectile2D::Detached);
    }
};

}  // namespace game
