#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// Ends an effect from its animation by giving it back to buffPool.
class enDie : public engine::Behaviour {
public:
    void huishou();
    void music() {}

    static void Reflect(engine::Reflection<enDie>& r) {
        r.method("huishou", &enDie::huishou).method("music", &enDie::music);
    }
};

}  // namespace game
