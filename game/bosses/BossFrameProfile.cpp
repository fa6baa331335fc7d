/*
 * Validates one boss's frame values at load, reporting each failure under the name of the field at
 * fault.
 */
#include "game/bosses/BossFrameProfile.h"

namespace game {

void BossFrameProfile::Check(engine::LoadContext& ctx) const {
    auto fail = [&](const char* field, const char* message) {
        engine::LoadContext::Scope s(ctx, field);
        ctx.Fail(message);
    };
    if (bars != 1 && bars != 2) fail("bars", "a boss has one or two health bars");
    if (BarHp < 1) fail("BarHp", "a health bar holds at least 1");
    if (DamageFactor.size() != std::size_t(bars)) fail("DamageFactor", "one damage factor per health bar");
    for (int f : DamageFactor)
        if (f < 0 || f > 10) fail("DamageFactor", "a damage factor is 0 to 10 tenths");
    // Written as a negated less-than, so equal bounds are refused and so is a NaN in either one.
    if (!(driftLeft < driftRight)) fail("driftLeft", "the drift's left bound lies left of its right bound");
}

}  // namespace game
