#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace game {

// The beam hit effect of the laser plane; its animation hands it back by name.
class zclm5TX : public engine::Behaviour {
public:
    void HuiShou() { gameObject().SetActive(false); }

    static void Reflect(engine::Reflection<zclm5TX>& r) { r.method("HuiShou", &zclm5TX::HuiShou); }
};

}  // namespace game
