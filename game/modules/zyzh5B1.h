#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/KeyedPool.h"
#include "game/modules/ModuleShot.h"

namespace game {

// zyzh5's shot: it stays on its template, has no motion of its own (its emitter carries it and
// its animation moves it) and ends when that animation calls die.
class zyzh5B1 final : public engine::Behaviour {
public:
    void Start() override;

    // Deactivates the shot; it stays under the emitter it was attached to.
    void die();

    static void Reflect(engine::Reflection<zyzh5B1>& r) { r.method("die", &zyzh5B1::die); }

private:
    engine::ObjectRef<KeyedPool> pool_;  // zyzh5Pool
};

}  // namespace game
