#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/KeyedPool.h"
#include "game/modules/Texts.h"

namespace game {

// hxp5's aimed shot: straight at 11 units/s; the first enemy it touches ends it with a small hit
// effect; it also ends above y = 6 or at the boundary.
class hxp5B1 final : public engine::Behaviour {
public:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void HuiShou();

    static void Reflect(engine::Reflection<hxp5B1>& r) { r.method(modules::HuiShouMethod.data(), &hxp5B1::HuiShou); }

private:
    bool CanHit = true;
    engine::ObjectRef<KeyedPool> pool_;
};

}  // namespace game
