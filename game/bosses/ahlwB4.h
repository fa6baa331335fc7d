#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// The judgement bullet of ahlwControl's barrage: it falls along its heading and, on the player,
// gives the boss one more judgement mark.
class ahlwB4 : public engine::Behaviour {
public:
    float FallSpeed = 6;

    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void die() { gameObject().SetActive(false); }

    static void Reflect(engine::Reflection<ahlwB4>& r) {
        r.field("FallSpeed", &ahlwB4::FallSpeed).method("die", &ahlwB4::die);
    }
};

}  // namespace game
