#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

// Draws a table row needs next from the engine's generator, found by seed: a row states the
// draws its case stands for and the test seeds the generator to give them.
struct Draw {
    float from, to;  // the range drawn from
    float lo, hi;    // where the value must fall, both ends included
};
// A draw from 0 to 10 in [lo, hi], exactly v, or anything (drawn all the same).
constexpr Draw Ten(float lo, float hi) { return {0, 10, lo, hi}; }
constexpr Draw Ten(float v) { return {0, 10, v, v}; }
constexpr Draw Unit(float lo, float hi) { return {0, 1, lo, hi}; }
constexpr Draw Any(float from, float to) { return {from, to, from, to}; }
// A draw just past a threshold, or at or just short of it (the lower band owns the threshold),
// so that a row pins where the threshold lies.
constexpr Draw Over(float t) { return Ten(t + 0.0001f, t + 0.005f); }
constexpr Draw Under(float t) { return Ten(t - 0.005f, t); }
constexpr Draw UnitOver(float t) { return Unit(t + 0.00001f, t + 0.0005f); }
constexpr Draw UnitUnder(float t) { return Unit(t - 0.0005f, t); }

// The first seed from `from` on whose generator gives the draws in turn; 0 when none does within
// `tries` seeds. An exact value comes about once in 2^24 seeds: rows that need one name a seed
// known to give it as `from`.
inline std::uint64_t SeedDrawing(const std::vector<Draw>& draws, std::uint64_t from = 1, int tries = 1000000) {
    for (std::uint64_t seed = from; seed < from + std::uint64_t(tries); ++seed) {
        engine::RandomGenerator g(seed);
        bool all = true;
        for (const Draw& d : draws) {
            const float v = g.Range(d.from, d.to);
            if (v < d.lo || v > d.hi) {
                all = false;
                break;
            }
        }
        if (all) return seed;
    }
    return 0;
}

// Seeds known to give one exact first draw from 0 to 10 (0 also from 0 to 1). 2, 4 and 0.6 are
// no value the generator's draw from 0 to 10 can give.
inline constexpr std::uint64_t kDrawsZero = 3054910;
inline constexpr std::uint64_t kDrawsSeven = 36832309;
inline constexpr std::uint64_t kDrawsEight = 3531640;
inline constexpr std::uint64_t kDrawsSixAndAHalf = 17169633;
