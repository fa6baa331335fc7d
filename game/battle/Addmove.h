#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// A pickup's drift across the play area, its wall bounces and its pull towards the player.
// It stays on the template, so a reused copy keeps its heading.
class Addmove : public engine::Behaviour {
public:
    bool drifting = true;
    float heading = 0;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void initAll();

    static void Reflect(engine::Reflection<Addmove>& r) {
        r.field("drifting", &Addmove::drifting)
            .field("heading", &Addmove::heading)
            .method("initAll", &Addmove::initAll);
    }

private:
    void Pull();
    void Turn(float to);
};

}  // namespace game
