#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/KeyedPool.h"
#include "game/planes/ShotMover.h"

namespace game {

// The chances of one spark shot class: a spark is left when a draw from [0, 1] exceeds them.
struct SparkChance {
    float atMax = 0.8f;  // at power level 5, for the full-power spark
    float below = 0.4f;  // below it, for the plain spark
};

// A wxly shot: flies straight up its own axis through enemies, and on every enemy it enters
// may leave a spark of wxlyPool, with a chance that follows the shared power level.
class SparkShot : public ShotMover {
public:
    void Awake() override;
    void Start() override;

    // Deactivates the shot's object; the copy stays in its pool.
    void HuiShou() { die(); }

    const SparkChance& chance() const { return chance_; }

    static void Reflect(engine::Reflection<SparkShot>& r) { r.base<ShotMover>(); }

protected:
    SparkShot(float speed, SparkChance chance)
        : ShotMover({.speed = speed, .piercing = true, .triggerAtStart = true}), chance_(chance) {}
    void OnEnemy() override;

private:
    SparkChance chance_;
    engine::ObjectRef<KeyedPool> pool_;  // wxlyPool
};

}  // namespace game
