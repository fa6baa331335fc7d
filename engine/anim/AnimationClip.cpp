/*
 * Binary-searches a curve's time-sorted keys for a clip time, then either blends the two
 * neighbours or holds the last key reached.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

namespace {
// Clip times are sums of float steps; a key this close counts as reached.
constexpr float kKeySlack = 1e-5f;
}  // namespace

Vector3 AnimationClip::SampleVector(const Curve& c, float t) {
    const auto& k = c.keys;
    if (t <= k.front().time) return k.front().vector;
    if (t >= k.back().time) return k.back().vector;
    // The returns above leave t strictly between the first and last key, so both neighbours exist;
    // keys at 1 and 3 with t at 1.5 give f = 0.25.
    auto next = std::upper_bound(k.begin(), k.end(), t, [](float v, const Key& key) { return v < key.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    float f = span > 0 ? (t - a.time) / span : 1.0f;
    return a.vector + (b.vector - a.vector) * f;
}

const AnimationClip::Key& AnimationClip::SampleStep(const Curve& c, float t) {
    const auto& k = c.keys;
    auto next =
        std::upper_bound(k.begin(), k.end(), t + kKeySlack, [](float v, const Key& key) { return v < key.time; });
    return next == k.begin() ? k.front() : *(next - 1);
}

}  // namespace engine
