#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "game/modules/Texts.h"

namespace game {

// yg5's delayed aimed shot: it rides with the module for 1 s, then detaches, turns once toward
// the nearest enemy right of x = -2 (straight up without one) and flies at 6 units/s through
// enemies to the boundary.
class ygyh5B1 final : public engine::Behaviour {
public:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void StartMove();
    void huishou();

    bool moving() const { return Moving; }

    static void Reflect(engine::Reflection<ygyh5B1>& r) {
        r.method(modules::StartMoveMethod.data(), &ygyh5B1::StartMove)
            .method(modules::HuishouMethod.data(), &ygyh5B1::huishou);
    }

private:
    bool Moving = false;
};

}  // namespace game
