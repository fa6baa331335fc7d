#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/battle/KeyedPool.h"

namespace game {

// A sub-shot of a caijue salvo: reads its label when it starts, turns by it, drifts sideways and
// back for nine physics steps, then flies straight along its heading.
class SplitSubBullet : public engine::Behaviour {
public:
    static constexpr int kDriftSteps = 9;
    static constexpr float kDriftScale = 9;
    static constexpr float kSpeed = 10;
    static constexpr float kSideFactor = 0.2f;
    static constexpr float kSinkFactor = 0.3f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Applies the label: drift factors and turn.
    void initAll();
    // Shows a hit effect for the enemy and releases the sub-shot.
    void Hit(engine::Collider2D& other);
    void HuiShou();

    int steps() const { return stepCount; }
    float side() const { return sideFactor; }
    float sink() const { return sinkFactor; }

    static void Reflect(engine::Reflection<SplitSubBullet>& r) { r.method("HuiShou", &SplitSubBullet::HuiShou); }

private:
    int stepCount = 0;
    float sideFactor = kSideFactor;
    float sinkFactor = kSinkFactor;
    float turnStep = -3;
    engine::ObjectRef<KeyedPool> pool_;  // caijuePool
};

}  // namespace game
