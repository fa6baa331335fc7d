#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/modules/Texts.h"

namespace game {

// sdmy5's seeking missile: it accelerates, picks the nearest enemy (searching every 0.02 s),
// turns toward the bearing it measured then, closes in on the enemy in straight steps once
// within 1 degree of it, and after losing its first target searches once more.
class sdmy5B1 final : public engine::Behaviour {
public:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    void FindTar();
    void huishou();

    float speed() const { return Speed; }
    bool hasTarget() const { return HasTarget; }
    float bearing() const { return Bearing; }
    const engine::GameObject* target() const { return Target.get(); }

    // The turn a heading error asks for (degrees, counter-clockwise positive), 0 within 1 degree.
    static float TurnFor(float error);

    static void Reflect(engine::Reflection<sdmy5B1>& r) {
        r.method(modules::FindTarMethod.data(), &sdmy5B1::FindTar)
            .method(modules::HuishouMethod.data(), &sdmy5B1::huishou);
    }

private:
    void OnContact(engine::Collider2D& other);
    void Search();

    float Speed = 3.6f;
    engine::ObjectRef<engine::GameObject> Target;
    bool HasTarget = false;
    float Bearing = 0;
    bool TurnedClockwise = false;
    bool MaySearchAgain = true;
};

}  // namespace game
