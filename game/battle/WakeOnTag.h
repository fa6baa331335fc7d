#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace game {

// Wakes an inactive object once an object tagged `tag` exists, then rests: the trail follower
// starts when the battle's plane arrives with the loadout reply, as its start sequence needs.
class WakeOnTag : public engine::Behaviour {
public:
    engine::ObjectRef<engine::GameObject> target;
    std::string tag;

    void Update() override;

    static void Reflect(engine::Reflection<WakeOnTag>& r) {
        r.field("target", &WakeOnTag::target).field("tag", &WakeOnTag::tag);
    }
};

}  // namespace game
