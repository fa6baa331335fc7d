/*
 * Checks a repeated attack's numbers while its data loads.
 */
#include "game/bosses/BossAttack.h"

namespace game {

void BossAttack::CheckRepeated(engine::LoadContext& ctx) const {
    // Written as a negation so that NaN fails too.
    if (!(period > 0)) {
        engine::LoadContext::Scope s(ctx, "period");
        ctx.Fail("the period between volleys must be above 0");
    }
    if (volleys < 1) {
        engine::LoadContext::Scope s(ctx, "volleys");
        ctx.Fail("an attack fires at least one volley");
    }
}

}  // namespace game
