#pragma once

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace game::menus {

// Reads the menus' small data file once when it starts; nothing depends on what it holds.
class AscLoTect : public engine::Behaviour {
public:
    void Start() override;

    static void Reflect(engine::Reflection<AscLoTect>&) {}
};

}  // namespace game::menus
