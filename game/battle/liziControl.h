#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace game {

class GameManager;

// Starts the special attack's animation once the energy bar is armed; its events fire volleys.
class liziControl : public engine::Behaviour {
public:
    bool energyFull = false;
    bool armed = true;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Hit();
    void End();
    void Cen();

    static void Reflect(engine::Reflection<liziControl>& r) {
        r.method("Hit", &liziControl::Hit).method("End", &liziControl::End).method("Cen", &liziControl::Cen);
    }

private:
    engine::ObjectRef<GameManager> manager_;
};

}  // namespace game
