#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

// A projectile of the special attack: it flies along its up axis and stops on the first enemy.
class Bullet : public engine::Behaviour {
public:
    float speed = 15;
    engine::Template hit;
    engine::Template flash;
    std::vector<engine::ObjectRef<engine::GameObject>> Detached;
    engine::ObjectRef<engine::Rigidbody2D> body;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::Reflection<Bullet>& r) {
        r.field("speed", &Bullet::speed)
            .field("hit", &Bullet::hit)
            .field("flash", &Bullet::flash)
            .field("Detached", &Bullet::Detached)
            .needs<engine::Rigidbody2D>();
    }
};

}  // namespace game
