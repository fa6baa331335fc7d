#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace game {

// Stretches a laser beam's mask to the length its beam measured (read from the shared board)
// every physics step.
class zclmB1 : public engine::Behaviour {
public:
    engine::ObjectRef<engine::GameObject> mask;
    // Which length: 0 main beam, 1 .. 4 side beams 11, 12, 21, 22. Data names it "lengthType",
    // since a component's "type" names its class.
    int type = 0;

    void FixedUpdate() override;

    float appliedLength() const { return length; }

    static void Reflect(engine::Reflection<zclmB1>& r) {
        r.field("mask", &zclmB1::mask).field("lengthType", &zclmB1::type);
    }

private:
    float length = 10;
};

}  // namespace game
