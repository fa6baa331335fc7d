#pragma once

#include "engine/core/Reflection.h"
#include "game/modules/SplittingShot.h"

namespace game {

// sljx5's slow shot: 0.7 s after it starts it splits into five fragments; an enemy met before
// that bursts it into three at once.
class SplitShot final : public SplittingShot {
public:
    static constexpr float kSpeed = 4;
    static constexpr float kSplitDelay = 0.7f;

    void Start() override;
    void FixedUpdate() override;

    // The timed split: fragments at -24, -12, 0, 12, 24 degrees, then the shot goes. When a
    // fragment cannot be had, the rest are skipped and the shot flies on.
    void fenlie();
    // The burst on an enemy: fragments at -15, 0, 15 degrees, then the shot goes.
    void SplitOnHit();
    // Also drops a pending split: a shot handed back at the boundary before its time is gone and
    // does not split later where it vanished.
    void HuiShou() override;

    static void Reflect(engine::Reflection<SplitShot>& r) {
        r.base<SplittingShot>().method("fenlie", &SplitShot::fenlie);
    }

protected:
    void OnEnemy(engine::Collider2D& enemy) override;

private:
    // `count` fragments `step` degrees apart, centred on the shot's heading.
    void Spread(int count, float step);
};

}  // namespace game
