#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

// A crystal: bursts out, hangs, falls with growing gravity and is pulled in near the player.
class suijing : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Rigidbody2D> body;
    float pullSpeed = 4;
    engine::ObjectRef<engine::Transform> target;
    int ticks = 0;
    int holdTicks = 2;
    int Point_number = 0;

    void Burst(float force);
    void gogogo();
    void Collect();
    void die();

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::Reflection<suijing>& r) {
        r.field("pullSpeed", &suijing::pullSpeed)
            .field("holdTicks", &suijing::holdTicks)
            .method("gogogo", &suijing::gogogo)
            .method("Collect", &suijing::Collect)
            .method("die", &suijing::die)
            .needs<engine::Rigidbody2D>();
    }

private:
    void Launch(float gravityScale);
    void Pull();

    // A crystal pays once per spawn, however many frames it spends at the player.
    bool collected_ = false;
    bool paid_ = false;
};

}  // namespace game
