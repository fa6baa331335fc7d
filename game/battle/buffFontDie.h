#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// The short effect a taken pickup leaves behind; its animation calls both operations.
class buffFontDie : public engine::Behaviour {
public:
    void initAll();
    void die();

    static void Reflect(engine::Reflection<buffFontDie>& r) {
        r.method("initAll", &buffFontDie::initAll).method("die", &buffFontDie::die);
    }
};

}  // namespace game
