// fuying's whole attack chain, start to end: the timeline at the head of fuying.cpp.
#pragma once

#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/core/Reflection.h"
#include "game/bosses/BossAttack.h"

namespace game {

// The designer values of fuying's scheduler and its five attacks.
struct FuyingAttacks {
    using Ramp = BossRamp;
    // HIT1CEN: a repeated single shot at a random angle.
    struct Spray {
        float driftX = 0;
        float period = 0;
        int volleys = 1;
        float spread = 0;  // the angle is drawn from -spread to spread
        float speed = 0;
        float rest = 0;  // last volley to the next HitMan
        static void Reflect(engine::Reflection<Spray>& r) {
            r.field("driftX", &Spray::driftX)
                .field("period", &Spray::period)
                .field("volleys", &Spray::volleys)
                .field("spread", &Spray::spread)
                .field("speed", &Spray::speed)
                .field("rest", &Spray::rest);
        }
    };
    // HIT2CEN: paired streams from muzzles 0 and 1, opening by angleStep per counter value.
    struct Stream {
        float driftX = 0;
        std::vector<float> times;
        float next = 0;  // starter to the next HitMan
        float angleStep = 0;
        std::vector<float> speeds;  // by counter value 1, 2, 3
        static void Reflect(engine::Reflection<Stream>& r) {
            r.field("driftX", &Stream::driftX)
                .field("times", &Stream::times)
                .field("next", &Stream::next)
                .field("angleStep", &Stream::angleStep)
                .field("speeds", &Stream::speeds);
        }
    };
    // HIT3CEN: two shots from each of muzzles 0 and 1.
    struct Cross {
        float driftX = 0;
        std::vector<float> times;
        float next = 0;
        std::vector<float> angles0;
        std::vector<float> angles1;
        float speed = 0;
        static void Reflect(engine::Reflection<Cross>& r) {
            r.field("driftX", &Cross::driftX)
                .field("times", &Cross::times)
                .field("next", &Cross::next)
                .field("angles0", &Cross::angles0)
                .field("angles1", &Cross::angles1)
                .field("speed", &Cross::speed);
        }
    };
    // HIT41CEN and HIT42CEN: a ramped fan from Pos2 (angles as given) or Pos1 (mirrored).
    struct Fan {
        float driftX = 0;
        std::vector<float> times;
        float next = 0;
        std::vector<float> angles;
        std::vector<Ramp> ramps;  // one per angle
        static void Reflect(engine::Reflection<Fan>& r) {
            r.field("driftX", &Fan::driftX)
                .field("times", &Fan::times)
                .field("next", &Fan::next)
                .field("angles", &Fan::angles)
                .field("ramps", &Fan::ramps);
        }
    };

    // HitMan's thresholds from the top: HIT1CEN, HIT2CEN, HIT3CEN, HIT41CEN, HIT42CEN, both fans.
    std::vector<float> bands;
    Spray spray;
    Stream stream;
    Cross cross;
    Fan fan;

    void Check(engine::LoadContext& ctx) const;

    static void Reflect(engine::Reflection<FuyingAttacks>& r) {
        r.field("bands", &FuyingAttacks::bands)
            .field("spray", &FuyingAttacks::spray)
            .field("stream", &FuyingAttacks::stream)
            .field("cross", &FuyingAttacks::cross)
            .field("fan", &FuyingAttacks::fan);
    }
};

}  // namespace game
