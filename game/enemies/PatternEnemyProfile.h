#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/core/Reflection.h"

namespace game {

// The constants of one regular enemy tier, shared by every enemy of that tier.
struct PatternEnemyProfile {
    // The most bullets a fan or a row fires at once.
    static constexpr std::size_t kVolleyBullets = 16;

    // A bullet's stepped speed ramp, handed to enB1::SetRamp.
    struct Ramp {
        float start = 0;
        float end = 0;
        float step = 0;
        static void Reflect(engine::Reflection<Ramp>& r) {
            r.field("start", &Ramp::start).field("end", &Ramp::end).field("step", &Ramp::step);
        }
    };
    // What every pattern has: its volleys, the period between them, the damage of its bullets.
    struct Volleys {
        int volleys = 1;
        float period = 0.2f;
        int damage = 0;
    };
    struct Aimed : Volleys {
        float speed = 0;
        static void Reflect(engine::Reflection<Aimed>& r) {
            r.field("volleys", &Aimed::volleys)
                .field("period", &Aimed::period)
                .field("damage", &Aimed::damage)
                .field("speed", &Aimed::speed);
        }
    };
    struct Straight : Volleys {
        Ramp ramp;
        static void Reflect(engine::Reflection<Straight>& r) {
            r.field("volleys", &Straight::volleys)
                .field("period", &Straight::period)
                .field("damage", &Straight::damage)
                .field("ramp", &Straight::ramp);
        }
    };
    struct Fan : Volleys {
        Ramp ramp;
        std::vector<float> rotations;  // degrees, counter-clockwise, in firing order
        static void Reflect(engine::Reflection<Fan>& r) {
            r.field("volleys", &Fan::volleys)
                .field("period", &Fan::period)
                .field("damage", &Fan::damage)
                .field("ramp", &Fan::ramp)
                .field("rotations", &Fan::rotations);
        }
    };
    struct Row : Volleys {
        Ramp ramp;
        std::vector<float> offsets;  // x offsets from the enemy, in firing order
        static void Reflect(engine::Reflection<Row>& r) {
            r.field("volleys", &Row::volleys)
                .field("period", &Row::period)
                .field("damage", &Row::damage)
                .field("ramp", &Row::ramp)
                .field("offsets", &Row::offsets);
        }
    };
    struct Ring : Volleys {
        Ramp ramp;
        int bullets = 0;
        std::string key;  // one of the three ring keys of XGBPool
        static void Reflect(engine::Reflection<Ring>& r) {
            r.field("volleys", &Ring::volleys)
                .field("period", &Ring::period)
                .field("damage", &Ring::damage)
                .field("ramp", &Ring::ramp)
                .field("bullets", &Ring::bullets)
                .field("key", &Ring::key);
        }
    };
    struct Loot {
        int small = 0;
        int medium = 0;
        int large = 0;
        static void Reflect(engine::Reflection<Loot>& r) {
            r.field("small", &Loot::small).field("medium", &Loot::medium).field("large", &Loot::large);
        }
    };

    int tier = 0;
    std::string component;
    float entrySpeed = 0;
    Aimed aimed;
    Straight straight;
    Fan fan;
    Row row;
    Ring ring;
    Loot loot;
    bool wingmanLog = false;

    // Fails with the path of the first value no enemy can run on.
    void Check(engine::LoadContext& ctx) const;

    static void Reflect(engine::Reflection<PatternEnemyProfile>& r) {
        r.field("tier", &PatternEnemyProfile::tier)
            .field("component", &PatternEnemyProfile::component)
            .field("entrySpeed", &PatternEnemyProfile::entrySpeed)
            .field("aimed", &PatternEnemyProfile::aimed)
            .field("straight", &PatternEnemyProfile::straight)
            .field("fan", &PatternEnemyProfile::fan)
            .field("row", &PatternEnemyProfile::row)
            .field("ring", &PatternEnemyProfile::ring)
            .field("loot", &PatternEnemyProfile::loot)
            .field("wingmanLog", &PatternEnemyProfile::wingmanLog);
    }
};

}  // namespace game
