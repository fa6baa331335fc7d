#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// The fire-lock bullet: it waits, aims at the player's anchor (SD), then falls (OKK); on the
// player it locks the player's weapons through the ahlwControl boss for LockSeconds.
class ahlwB3 : public engine::Behaviour {
public:
    bool Falling = false;
    float FallSpeed = 6;
    float LockSeconds = 1;
    float AimAngle = 0;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void SD();
    void OKK() { Falling = true; }
    void die() { gameObject().SetActive(false); }

    static void Reflect(engine::Reflection<ahlwB3>& r) {
        r.field("Falling", &ahlwB3::Falling)
            .field("FallSpeed", &ahlwB3::FallSpeed)
            .field("LockSeconds", &ahlwB3::LockSeconds)
            .method("SD", &ahlwB3::SD)
            .method("OKK", &ahlwB3::OKK)
            .method("die", &ahlwB3::die);
    }
};

}  // namespace game
