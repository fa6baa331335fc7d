/*
 * Moves a transform through offsets drawn once in Start. Update interpolates between neighbouring
 * offsets by elapsed time, and Kill restores the stored start position, also at the natural end.
 * Update must be called with the time step for the shake to advance; it stops quietly if the
 * target is gone.
 */
#include "engine/anim/ShakeTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ShakeTween::Start(Transform& target, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                       RandomGenerator& random) {
    target_ = &target;
    start_ = target.localPosition();
    duration_ = std::max(0.0f, duration);
    elapsed_ = 0;
    active_ = true;
    ++generation_;
    // At least one random point plus the closing zero: vibrato 10 over 0.5 s gives 5 points.
    int count = std::max(2, int(float(vibrato) * duration_));
    points_.clear();
    points_.reserve(size_t(count));
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) angle = angle - 180.0f + random.Range(-randomness, randomness);
        float fade = fadeOut ? float(count - i) / float(count) : 1.0f;
        float rad = angle * Mathf::Deg2Rad;
        points_.push_back(
            Vector3{std::cos(rad) * strength.x, std::sin(rad) * strength.y, random.Range(-1.0f, 1.0f) * strength.z} *
            fade);
    }
    points_.push_back({});
}

void ShakeTween::Update(float dt) {
    if (!active_) return;
    Transform* t = target_.get();
    if (!t) {
        active_ = false;
        return;
    }
    elapsed_ += dt;
    // Must precede the division below, which a duration of 0 would break.
    if (elapsed_ >= duration_) {
        Kill(true);
        return;
    }
    // With 5 points, 0.25 s of 0.5 s gives 2.5: halfway from points_[1] to points_[2].
    float f = elapsed_ / duration_ * float(points_.size());
    size_t i = std::min(points_.size() - 1, size_t(f));
    Vector3 from = i == 0 ? Vector3{} : points_[i - 1];
    t->SetLocalPosition(start_ + Mathf::Lerp(from, points_[i], f - float(i)));
}

// Both ways of ending put the object back: a shake's end value is where it started.
void ShakeTween::Kill(bool /*complete*/) {
    if (!active_) return;
    active_ = false;
    if (Transform* t = target_.get()) t->SetLocalPosition(start_);
}

}  // namespace engine
