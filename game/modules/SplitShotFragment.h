#pragma once

#include "engine/core/Reflection.h"
#include "game/modules/SplittingShot.h"

namespace game {

// A fragment of an sljx5 split: on an enemy it bursts into three PlainShots from its own key.
class SplitShotFragment final : public SplittingShot {
public:
    static constexpr float kSpeed = 6;

    void FixedUpdate() override;

    // Three plain shots at -15, 0, 15 degrees from the fragment's heading, then the fragment goes.
    // A copy that cannot be had costs only its own shot.
    void BurstOnHit();

    static void Reflect(engine::Reflection<SplitShotFragment>& r) { r.base<SplittingShot>(); }

protected:
    void OnEnemy(engine::Collider2D& enemy) override;
};

}  // namespace game
