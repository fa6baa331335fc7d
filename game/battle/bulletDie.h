#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace game {

// Ends a shot effect from its animation: the object deactivates itself.
class bulletDie : public engine::Behaviour {
public:
    void huishou() { gameObject().SetActive(false); }

    static void Reflect(engine::Reflection<bulletDie>& r) { r.method("huishou", &bulletDie::huishou); }
};

}  // namespace game
