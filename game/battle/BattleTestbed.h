#pragma once

#include "engine/core/Component.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace game {

// A test stand-in for the loadout: when no plane has brought the player's hit box `wait` seconds
// after the start, it puts one under the loadout holder, adds its health and then keeps dropping
// pickups and crystals onto it and hitting it, so a headless run exercises the battle core.
class BattleTestbed : public engine::Behaviour {
public:
    engine::Template hitBox;
    float wait = 2;
    int hp = 1000;
    float period = 1.5f;
    int hit = 40;
    int gems = 3;

    void Start() override { Invoke("Begin", wait); }
    void Begin();
    void Drive();

    static void Reflect(engine::Reflection<BattleTestbed>& r) {
        r.field("hitBox", &BattleTestbed::hitBox)
            .field("wait", &BattleTestbed::wait)
            .field("hp", &BattleTestbed::hp)
            .field("period", &BattleTestbed::period)
            .field("hit", &BattleTestbed::hit)
            .field("gems", &BattleTestbed::gems)
            .method("Begin", &BattleTestbed::Begin)
            .method("Drive", &BattleTestbed::Drive);
    }

private:
    engine::ObjectRef<engine::GameObject> box_;
    int nextKind_ = 1;
};

}  // namespace game
