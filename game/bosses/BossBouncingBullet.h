#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace game {

// A bullet that bounces off the four walls, each bounce less likely than the last; its child 0
// (the picture) stays upright. Only templates that carry it use it.
class BossBouncingBullet : public engine::Behaviour {
public:
    bool Flying = true;
    float Heading = -45;
    float BounceChance = 1;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void initAll();
    void die() { gameObject().SetActive(false); }
    static float AngleTo(engine::Vector3 a, engine::Vector3 b);

    static void Reflect(engine::Reflection<BossBouncingBullet>& r) {
        r.field("Flying", &BossBouncingBullet::Flying)
            .field("Heading", &BossBouncingBullet::Heading)
            .field("BounceChance", &BossBouncingBullet::BounceChance)
            .method("initAll", &BossBouncingBullet::initAll)
            .method("die", &BossBouncingBullet::die);
    }

private:
    void Turn(float heading);
};

}  // namespace game
