#pragma once

#include "engine/core/Reflection.h"

namespace game {

// Stands in for the stage director in scenes without enemies: switches player fire on `delay`
// seconds after the scene starts, as the director does when it opens the first stage.
class FireStandIn : public engine::Behaviour {
public:
    float delay = 3;

    void Start() override { Invoke("OpenFire", delay); }
    void OpenFire();

    static void Reflect(engine::Reflection<FireStandIn>& r) {
        r.field("delay", &FireStandIn::delay).method("OpenFire", &FireStandIn::OpenFire);
    }
};

}  // namespace game
