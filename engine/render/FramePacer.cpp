#include "engine/render/FramePacer.h"

#include <algorithm>

namespace engine {

namespace {
// Each frame moves the smoothed share a tenth of the way; a long frame (a scene load) counts as
// two periods at most, so pacing resumes within a second of it.
constexpr double kSmoothing = 0.1;
constexpr double kLongest = 2.0;
}  // namespace

FramePacer::Clock::duration FramePacer::After(Clock::time_point start, Clock::time_point presented, double rate) {
    if (!(rate > 0)) return Clock::duration::zero();
    const std::chrono::duration<double> period(1.0 / rate);
    const double share = std::min(kLongest, std::chrono::duration<double>(presented - start) / period);
    busy_ = busy_ < 0 ? share : busy_ + kSmoothing * (share - busy_);
    if (presentKeepsStep()) return Clock::duration::zero();
    const auto due = start + std::chrono::duration_cast<Clock::duration>(period);
    return due > presented ? due - presented : Clock::duration::zero();
}

}  // namespace engine
