#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/KeyedPool.h"
#include "game/modules/Texts.h"

namespace game {

// ppd5's stream shot: 8 units/s through enemies, a hit effect up to 1 unit above each contact,
// released at the boundary.
class ppdB1 final : public engine::Behaviour {
public:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void HuiShou();

    static void Reflect(engine::Reflection<ppdB1>& r) { r.method(modules::HuiShouMethod.data(), &ppdB1::HuiShou); }

private:
    engine::ObjectRef<KeyedPool> pool_;
};

}  // namespace game
