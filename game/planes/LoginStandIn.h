#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/ControlAll.h"

namespace game {

// Stands in for the start screen in scenes that open straight into a battle (test and headless
// runs): stores the configured backend address, signs the device in with the backend's identity
// request and then enables the player `control` (left disabled in the scene), which asks for the
// loadout.
class LoginStandIn : public engine::Behaviour {
public:
    engine::ObjectRef<ControlAll> control;
    std::string accountId = "planetest";
    std::string accountName = "Pilot";

    void Start() override;

    static void Reflect(engine::Reflection<LoginStandIn>& r) {
        r.field("control", &LoginStandIn::control)
            .field("accountId", &LoginStandIn::accountId)
            .field("accountName", &LoginStandIn::accountName);
    }

private:
    void WakeControl();
};

}  // namespace game
