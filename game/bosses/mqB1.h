#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// fuying's bullet: flies along its own down axis, optionally on a delayed speed ramp, and
// deactivates itself below the screen or on the player's side. It stays on the pooled copy, so
// whatever a shot does not set keeps its value from the copy's last flight.
class mqB1 : public engine::Behaviour {
public:
    float speed = 3;
    float endspeed = 3;
    float bc = 0;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void SetSpeedRamp(float start, float end, float step);
    void SetSpeed(float value) { speed = value; }
    void yanchi();
    void ADD();
    void huishou();

    static void Reflect(engine::Reflection<mqB1>& r) {
        r.field("speed", &mqB1::speed)
            .field("endspeed", &mqB1::endspeed)
            .field("bc", &mqB1::bc)
            .method("yanchi", &mqB1::yanchi)
            .method("ADD", &mqB1::ADD)
            .method("huishou", &mqB1::huishou);
    }
};

}  // namespace game
