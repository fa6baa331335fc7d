#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/KeyedPool.h"
#include "game/modules/RampShot.h"

namespace game {

// xxmc5's drill shot: it ramps up from 7 units per second, crawls at a quarter of its speed
// inside an enemy and throws a spark on every step there; only the boundary ends it.
class xxmc5b1 final : public RampShot {
public:
    static constexpr float kInsideFactor = 0.25f;

    xxmc5b1();

    void Awake() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void HuiShou() override;

    void SpawnSpark();

    static void Reflect(engine::Reflection<xxmc5b1>& r) { r.base<RampShot>(); }

protected:
    void OnEnemy(engine::Collider2D& enemy) override;

private:
    engine::ObjectRef<KeyedPool> pool_;  // xxmc5Pool
};

}  // namespace game
