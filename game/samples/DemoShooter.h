#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace game {

// Click to fire: a press of the fire button fires once, holding the secondary button fires
// every `fireInterval`. A shot is a copy of `shot` at the fire point's position and rotation.
class DemoShooter : public engine::Behaviour {
public:
    engine::ObjectRef<engine::GameObject> FirePoint;
    engine::Template shot;
    float fireInterval = 0.1f;
    float fireCooldown = 0;

    void Update() override;
    void Fire();

    static void Reflect(engine::Reflection<DemoShooter>& r) {
        r.field("FirePoint", &DemoShooter::FirePoint)
            .field("shot", &DemoShooter::shot)
            .field("fireInterval", &DemoShooter::fireInterval)
            .field("fireCooldown", &DemoShooter::fireCooldown);
    }
};

}  // namespace game
