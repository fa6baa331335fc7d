#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace engine {

// Shakes a transform's local position around where it stood: a zigzag through random points
// (vibrato points per second, each turned about half a circle from the last, give or take
// `randomness` degrees), per-axis strength, shrinking towards the end when fadeOut is set.
// Ends, or is killed, with the transform back at its start position. One object serves shake
// after shake, keeping its points' storage; each start has a new generation.
class ShakeTween {
public:
    void Start(Transform& target, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
               RandomGenerator& random);
    void Update(float dt);
    void Kill(bool complete);
    bool active() const { return active_; }
    unsigned generation() const { return generation_; }

private:
    ObjectRef<Transform> target_;
    Vector3 start_;
    float duration_ = 0;
    float elapsed_ = 0;
    std::vector<Vector3> points_;  // offsets from the start; the last is zero
    bool active_ = false;
    unsigned generation_ = 0;
};

}  // namespace engine
