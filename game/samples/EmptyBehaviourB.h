#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// A component without fields or behaviour, for trying things out in scenes.
class EmptyBehaviourB : public engine::Behaviour {
public:
    static void Reflect(engine::Reflection<EmptyBehaviourB>&) {}
};

}  // namespace game
