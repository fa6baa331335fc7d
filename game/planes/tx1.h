#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace game {

// An effect that hands itself back to its pool when its animation ends (by name).
class tx1 : public engine::Behaviour {
public:
    void huishou() { gameObject().SetActive(false); }

    static void Reflect(engine::Reflection<tx1>& r) { r.method("huishou", &tx1::huishou); }
};

}  // namespace game
