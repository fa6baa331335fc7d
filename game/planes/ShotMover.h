#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// The fixed rules of one straight-flying shot class.
struct ShotProfile {
    float speed = 10;             // units per second along the shot's own up axis
    bool piercing = false;        // flies on through enemies
    bool triggerAtStart = false;  // makes its box collider a trigger when it starts
};

// A player shot that flies straight along its own up axis and is released (deactivated) on the
// screen boundary and, unless it pierces, on the first enemy it touches.
class ShotMover : public engine::Behaviour {
public:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Deactivates the shot's object; the copy stays in its pool.
    void die();

    const ShotProfile& profile() const { return profile_; }

    static void Reflect(engine::Reflection<ShotMover>&) {}

protected:
    explicit ShotMover(ShotProfile profile) : profile_(profile) {}
    // An enemy was touched: released unless the shot pierces.
    virtual void OnEnemy();

private:
    ShotProfile profile_;
};

}  // namespace game
