#pragma once

#include <string>
#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace game {

// A bullet's speed ramp: the start speed, where the ramp stops and what each tick adds.
struct BossRamp {
    float speed = 0;
    float endspeed = 0;
    float step = 0;
    static void Reflect(engine::Reflection<BossRamp>& r) {
        r.field("speed", &BossRamp::speed).field("endspeed", &BossRamp::endspeed).field("step", &BossRamp::step);
    }
};

// One bullet of a fixed volley: the muzzle it leaves from, an offset from it, its angle.
struct BossShotSpec {
    int muzzle = 0;
    engine::Vector2 offset;
    float angle = 0;
    static void Reflect(engine::Reflection<BossShotSpec>& r) {
        r.field("muzzle", &BossShotSpec::muzzle)
            .field("offset", &BossShotSpec::offset)
            .field("angle", &BossShotSpec::angle);
    }
};

// The designer values of one boss attack and its starter; each boss reads the members it uses.
struct BossAttack {
    bool keepDrift = false;  // the starter leaves the drift speeds as they are
    float driftX = 0;
    float driftY = 0;
    float period = 0;  // of the repeated volley
    int volleys = 1;
    float rest = 0;  // last volley to the next HitMan
    float speed = 0;
    float speed2 = 0;
    float angleStep = 0;  // turn per volley
    float spread = 0;     // a random angle is drawn from -spread to spread
    BossRamp ramp;
    std::vector<BossRamp> ramps;
    std::vector<std::vector<float>> angles;  // angle sets, as the attack reads them
    std::vector<float> times;                // delayed calls, from the starter
    std::vector<engine::Vector2> offsets;
    std::vector<BossShotSpec> shots;
    std::vector<int> extra;  // volleys that fire the attack's added set

    // A repeated attack needs a period above 0 and at least one volley.
    void CheckRepeated(engine::LoadContext& ctx) const;
    // The angle set `i`; fails the load where the data holds fewer sets.
    const std::vector<float>& Angles(std::size_t i) const { return angles.at(i); }

    static void Reflect(engine::Reflection<BossAttack>& r) {
        r.field("keepDrift", &BossAttack::keepDrift)
            .field("driftX", &BossAttack::driftX)
            .field("driftY", &BossAttack::driftY)
            .field("period", &BossAttack::period)
            .field("volleys", &BossAttack::volleys)
            .field("rest", &BossAttack::rest)
            .field("speed", &BossAttack::speed)
            .field("speed2", &BossAttack::speed2)
            .field("angleStep", &BossAttack::angleStep)
            .field("spread", &BossAttack::spread)
            .field("ramp", &BossAttack::ramp)
            .field("ramps", &BossAttack::ramps)
            .field("angles", &BossAttack::angles)
            .field("times", &BossAttack::times)
            .field("offsets", &BossAttack::offsets)
            .field("shots", &BossAttack::shots)
            .field("extra", &BossAttack::extra);
    }
};

// Fails the load at `member` unless the list holds exactly `count` values.
template <class T>
void RequireCount(engine::LoadContext& ctx, const char* member, const std::vector<T>& list, std::size_t count) {
    if (list.size() == count) return;
    engine::LoadContext::Scope s(ctx, member);
    ctx.Fail("expects " + std::to_string(count) + " values, has " + std::to_string(list.size()));
}

// Fails the load at `member` unless the list holds at least one value: an attack that walks it
// would do nothing, silently.
template <class T>
void RequireSome(engine::LoadContext& ctx, const char* member, const std::vector<T>& list) {
    if (!list.empty()) return;
    engine::LoadContext::Scope s(ctx, member);
    ctx.Fail("expects at least one value");
}

}  // namespace game
