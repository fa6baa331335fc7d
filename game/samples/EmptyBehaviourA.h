#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// A component without fields or behaviour, for trying things out in scenes.
class EmptyBehaviourA : public engine::Behaviour {
public:
    static void Reflect(engine::Reflection<EmptyBehaviourA>&) {}
};

}  // namespace game
