/*
 * Declares a weapon that fires from five points at once. Start brings the selected index into
 * range, ChangeTemplate moves it, and FireVolley uses it to choose what to spawn.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace game {

// The special attack's volleys: one projectile from each of five fire points.
class Shoot : public engine::Behaviour {
public:
    // Each volley dereferences all five, so all must be set.
    engine::ObjectRef<engine::GameObject> FirePoint1, FirePoint2, FirePoint3, FirePoint4, FirePoint5;
    std::vector<engine::Template> Prefabs;
    // Zero-based index into Prefabs; the default picks the third template.
    int Prefab = 2;
    // Written over the speed of each shot that carries a Bullet.
    float bulletSpeed = 10;

    // A step of 0 only corrects the range: with two templates the default 2 becomes 0.
    void Start() override { ChangeTemplate(0); }
    void FireVolley();
    // Steps through the templates, wrapping at both ends.
    void ChangeTemplate(int delta);

    static void Reflect(engine::Reflection<Shoot>& r) {
        r.field("FirePoint1", &Shoot::FirePoint1)
            .field("FirePoint2", &Shoot::FirePoint2)
            .field("FirePoint3", &Shoot::FirePoint3)
            .field("FirePoint4", &Shoot::FirePoint4)
            .field("FirePoint5", &Shoot::FirePoint5)
            .field("Prefabs", &Shoot::Prefabs)
            .field("Prefab", &Shoot::Prefab)
            .field("bulletSpeed", &Shoot::bulletSpeed)
            .method("FireVolley", &Shoot::FireVolley);
    }
};

}  // namespace game
