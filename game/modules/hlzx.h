#pragma once

#include "game/modules/ShieldModule.h"
#include "game/modules/Texts.h"

namespace game {

// Heals the player on every physics step; initAll (2 s after the start) sets the amount by the
// shield level.
class hlzx final : public ShieldModule {
public:
    hlzx() : ShieldModule({}) {}

    void FixedUpdate() override;
    void initAll();

    float healPerStep() const { return Heal; }
    double healed() const { return healed_; }

    static void Reflect(engine::Reflection<hlzx>& r) {
        r.base<ShieldModule>().method(modules::InitAllMethod.data(), &hlzx::initAll);
    }

private:
    float Heal = 0.01f;
    double healed_ = 0;
};

}  // namespace game
