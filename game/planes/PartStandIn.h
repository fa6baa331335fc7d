#pragma once

#include "engine/core/Reflection.h"

namespace game {

// Holds a loadout slot (shield part, secondary weapon, wingman) until its module exists: it only
// adds its hit points to the player's health when it starts.
class PartStandIn : public engine::Behaviour {
public:
    float HP = 0;

    void Start() override;

    static void Reflect(engine::Reflection<PartStandIn>& r) { r.field("HP", &PartStandIn::HP); }
};

}  // namespace game
