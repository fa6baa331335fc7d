/*
 * Validates fuying's attack values at load, chiefly list lengths that must match a fixed count or
 * another list.
 */
#include "game/bosses/FuyingAttacks.h"

namespace game {

void FuyingAttacks::Check(engine::LoadContext& ctx) const {
    // The scopes nest, attack first and field second, so a bad period is reported under spray,
    // then period.
    auto fail = [&](const char* a, const char* b, const char* message) {
        engine::LoadContext::Scope s(ctx, a);
        engine::LoadContext::Scope f(ctx, b);
        ctx.Fail(message);
    };
    if (bands.size() != 6) {
        engine::LoadContext::Scope s(ctx, "bands");
        ctx.Fail("HitMan has six bands");
    }
    if (!(spray.period > 0)) fail("spray", "period", "the period between volleys must be above 0");
    if (spray.volleys < 1) fail("spray", "volleys", "an attack fires at least one volley");
    if (stream.speeds.size() != 3) fail("stream", "speeds", "one speed per counter value 1, 2 and 3");
    if (cross.angles0.empty() || cross.angles1.empty()) fail("cross", "angles0", "each muzzle fires at least one shot");
    if (fan.ramps.size() != fan.angles.size()) fail("fan", "ramps", "one ramp per angle");
    // Covers the attacks that fire from a list of times; spray repeats by period and volleys
    // instead. Pointers keep the vectors from being copied.
    for (auto [name, times] : {std::pair{"stream", &stream.times}, {"cross", &cross.times}, {"fan", &fan.times}}) {
        engine::LoadContext::Scope s(ctx, name);
        RequireSome(ctx, "times", *times);
    }
}

}  // namespace game
