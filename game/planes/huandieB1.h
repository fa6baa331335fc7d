#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "game/planes/Texts.h"

namespace game {

// The shot of mzhd5Control: hangs at the plane (its parent) creeping forward, then breaks away
// and flies on fast through enemies until the screen boundary.
class huandieB1 : public engine::Behaviour {
public:
    static constexpr float kAttachedSeconds = 0.6f;
    static constexpr float kAttachedSpeed = 1.2f;
    static constexpr float kDetachedSpeed = 12;

    bool Detached = false;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Leaves the plane where it stands and switches to full speed.
    void ycstart();
    // Deactivates the shot's object; the copy stays in its pool.
    void die();

    static void Reflect(engine::Reflection<huandieB1>& r) {
        r.field("Detached", &huandieB1::Detached)
            .method(planes::HuandieDetachMethod.data(), &huandieB1::ycstart)
            .method("die", &huandieB1::die);
    }
};

}  // namespace game
