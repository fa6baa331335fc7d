/*
 * Flies straight until the timer queued in Start or an enemy contact splits it. Both ways use
 * Spread to fan fragments out of the pool, and HuiShou drops the pending timer before the base
 * class takes over.
 */
#include "game/modules/SplitShot.h"

#include <cstddef>

#include "game/battle/Volley.h"
#include "game/modules/SplitRoles.h"
#include "game/modules/Texts.h"

namespace game {

namespace {
constexpr int kTimedFragments = 5;
constexpr float kTimedStep = 12;
constexpr int kHitFragments = 3;
constexpr float kHitStep = 15;
}  // namespace

void SplitShot::Start() {
    SplittingShot::Start();
    Invoke(modules::FenlieMethod, kSplitDelay);
}

void SplitShot::FixedUpdate() { Advance(kSpeed); }

void SplitShot::Spread(int count, float step) {
    const int level = LevelOfKey(gameObject().name, modules::SljxShotKeys);
    if (level < 0) throw engine::MissingObject("shot '" + gameObject().name + "' has no fragment key");
    // The two key arrays run in parallel, so a shot named sljx3 yields sljxFrag3.
    const auto key = modules::SljxFragmentKeys[std::size_t(level)];
    const engine::Vector3 at = SplitPoint().position();
    const float heading = transform().rotation();
    // Needs an odd count to be exact: 5 runs i from -2 to 2, but 4 would do the same and also make
    // five.
    for (int i = -(count / 2); i <= count / 2; ++i) {
        engine::GameObject& fragment = TakeFrom(pool(), key, at, heading);
        fragment.transform().Rotate(step * float(i));
        BecomeSplitRole<SplitShotFragment>(fragment);
    }
}

void SplitShot::fenlie() {
    if (RunQuietly([&] { Spread(kTimedFragments, kTimedStep); })) HuiShou();
}

void SplitShot::SplitOnHit() {
    Spread(kHitFragments, kHitStep);
    HuiShou();
}

void SplitShot::HuiShou() {
    CancelInvoke();
    SplittingShot::HuiShou();
}

void SplitShot::OnEnemy(engine::Collider2D&) {
    CancelInvoke();
    RunQuietly([&] { SplitOnHit(); });
    // Also reached when Spread threw before SplitOnHit got to its own HuiShou, so the shot goes
    // even if the burst failed.
    HuiShou();
}

}  // namespace game
