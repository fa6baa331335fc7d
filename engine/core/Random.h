#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// A small deterministic generator (xoshiro128**): the same seed gives the same run everywhere.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t Next();
    float Range(float lo, float hi);  // both ends included
    int Range(int lo, int hi);        // hi excluded; lo when the range is empty
    float value();                    // [0, 1], both ends included
    Vector2 insideUnitCircle();
    Vector2 onUnitCircle();

private:
    std::uint32_t s_[4]{};
};

// The current engine's generator.
namespace Random {
float Range(float lo, float hi);
int Range(int lo, int hi);
float value();
Vector2 insideUnitCircle();
Vector2 onUnitCircle();
void InitState(std::uint64_t seed);
}  // namespace Random

}  // namespace engine
