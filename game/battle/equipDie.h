#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace game {

// Ends an effect from its animation: the object deactivates itself.
class equipDie : public engine::Behaviour {
public:
    void HuiShou() { gameObject().SetActive(false); }

    static void Reflect(engine::Reflection<equipDie>& r) { r.method("HuiShou", &equipDie::HuiShou); }
};

}  // namespace game
