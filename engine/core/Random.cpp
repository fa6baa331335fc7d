/*
 * Produces repeatable random numbers from four 32-bit words of state, which a seed fills and each
 * Next() steps once. The Random functions share the current world's generator, so one caller's
 * draw shifts what the next caller gets. A repeatable run therefore needs the same calls in the
 * same order.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/World.h"

namespace engine {

namespace {
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
    // SplitMix advances seed through its reference, so the two calls differ. Its mixing is
    // one-to-one, so a and b cannot both be zero, a state Next() would never leave.
    std::uint64_t a = SplitMix(seed), b = SplitMix(seed);
    s_[0] = std::uint32_t(a);
    s_[1] = std::uint32_t(a >> 32);
    s_[2] = std::uint32_t(b);
    s_[3] = std::uint32_t(b >> 32);
}

std::uint32_t RandomGenerator::Next() {
    std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

float RandomGenerator::value() { return float(Next() >> 8) * (1.0f / 16777215.0f); }

float RandomGenerator::Range(float lo, float hi) {
    float v = lo + (hi - lo) * value();
    return v;
}

int RandomGenerator::Range(int lo, int hi) {
    // Drawn before the check, so an empty range uses up a number too. Range(3, 7) takes r % 4,
    // giving 3 to 6.
    std::uint32_t r = Next();
    if (hi <= lo) return lo;
    return lo + int(r % std::uint32_t(hi - lo));
}

Vector2 RandomGenerator::insideUnitCircle() {
    // Redraws points of the square that miss the disc, so the number of draws varies, two per try.
    for (;;) {
        float x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

Vector2 RandomGenerator::onUnitCircle() {
    float a = Range(0.0f, 2.0f * Mathf::PI);
    return {std::cos(a), std::sin(a)};
}

namespace Random {
float Range(float lo, float hi) { return World::Current().random().Range(lo, hi); }
int Range(int lo, int hi) { return World::Current().random().Range(lo, hi); }
float value() { return World::Current().random().value(); }
Vector2 insideUnitCircle() { return World::Current().random().insideUnitCircle(); }
Vector2 onUnitCircle() { return World::Current().random().onUnitCircle(); }
void InitState(std::uint64_t seed) { World::Current().random().Seed(seed); }
}  // namespace Random

}  // namespace engine
