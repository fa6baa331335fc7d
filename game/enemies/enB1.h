#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// The regular enemies' bullet: flies along its own down axis, optionally on a stepped speed ramp,
// and gives itself back to XGBPool when it leaves the play area or touches the player's side.
class enB1 : public engine::Behaviour {
public:
    float speed = 3;
    float endspeed = 3;
    float bc = 0;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void SetRamp(float start, float end, float step);
    void yanchi();
    void ADD();
    void die();

    static void Reflect(engine::Reflection<enB1>& r) {
        r.field("speed", &enB1::speed)
            .field("endspeed", &enB1::endspeed)
            .field("bc", &enB1::bc)
            .method("yanchi", &enB1::yanchi)
            .method("ADD", &enB1::ADD)
            .method("die", &enB1::die);
    }

private:
    void GiveBack();
};

}  // namespace game
