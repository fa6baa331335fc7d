/*
 * Checks the constants of one tier and reports a bad value under its path, built from nested
 * scopes such as ring, then key. The tier and its component come first, then the checks common to
 * the five patterns, then the list sizes and the ring's own values.
 */
#include "game/enemies/PatternEnemyProfile.h"

#include <string>

#include "game/enemies/Texts.h"

namespace game {

namespace {

void CheckVolleys(engine::LoadContext& ctx, const char* pattern, const PatternEnemyProfile::Volleys& v) {
    engine::LoadContext::Scope s(ctx, pattern);
    if (v.volleys < 1) {
        engine::LoadContext::Scope f(ctx, "volleys");
        ctx.Fail("a pattern fires at least one volley");
    }
    // Written as a negation so that NaN, which fails every comparison, is rejected along with zero
    // and negative periods.
    if (!(v.period > 0)) {
        engine::LoadContext::Scope f(ctx, "period");
        ctx.Fail("the period between volleys must be above 0");
    }
}

}  // namespace

void PatternEnemyProfile::Check(engine::LoadContext& ctx) const {
    if (tier < 1 || tier > 7) {
        engine::LoadContext::Scope f(ctx, "tier");
        ctx.Fail("a tier is 1 to 7");
    }
    // Tier 3, for example, must name en_e13, so the two fields cannot disagree.
    if (component != "en_e1" + std::to_string(tier)) {
        engine::LoadContext::Scope f(ctx, "component");
        ctx.Fail("tier " + std::to_string(tier) + " is the component en_e1" + std::to_string(tier));
    }
    CheckVolleys(ctx, "aimed", aimed);
    CheckVolleys(ctx, "straight", straight);
    CheckVolleys(ctx, "fan", fan);
    CheckVolleys(ctx, "row", row);
    CheckVolleys(ctx, "ring", ring);
    // An empty list fails as well: sizes 0 and 17 are rejected, 1 to 16 pass. The upper limit is
    // also the size of PatternEnemy's volley_ array.
    auto tooMany = [&](const char* pattern, const char* list, std::size_t n) {
        if (n >= 1 && n <= kVolleyBullets) return;
        engine::LoadContext::Scope s(ctx, pattern);
        engine::LoadContext::Scope f(ctx, list);
        ctx.Fail("a volley fires 1 to " + std::to_string(kVolleyBullets) + " bullets");
    };
    tooMany("fan", "rotations", fan.rotations.size());
    tooMany("row", "offsets", row.offsets.size());
    engine::LoadContext::Scope s(ctx, "ring");
    if (ring.bullets < 1) {
        engine::LoadContext::Scope f(ctx, "bullets");
        ctx.Fail("a ring has at least one bullet");
    }
    if (ring.key != enemies::RingShotKeyA && ring.key != enemies::RingShotKeyB && ring.key != enemies::RingShotKeyC) {
        engine::LoadContext::Scope f(ctx, "key");
        ctx.Fail("'" + ring.key + "' is not a ring key of XGBPool");
    }
}

}  // namespace game
