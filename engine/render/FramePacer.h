#pragma once

#include <chrono>

namespace engine {

// Holds a windowed run to the display's rate. Where presenting waits for the display (vsync),
// frames already come at that rate and the pacer adds nothing; where it does not (no vsync, or a
// display such as Xvfb with no refresh to wait for), the pacer sleeps out the rest of each frame.
// It tells the two apart by the share of the frame period that a frame's own work and present
// took, smoothed over frames, so that one slow or quick frame does not switch it.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // How long to wait after a frame that began at `start` and was presented at `presented`, for
    // `rate` frames a second (the display's, or the game's cap where that is lower).
    Clock::duration After(Clock::time_point start, Clock::time_point presented, double rate);

    // Whether presenting has been keeping step with the display by itself.
    bool presentKeepsStep() const { return busy_ >= kKeepsStep; }

    // A frame that took at least this share of the period, smoothed, was held by the present.
    static constexpr double kKeepsStep = 0.8;

private:
    double busy_ = -1;  // smoothed share of the period spent working and presenting; -1 before the first frame
};

}  // namespace engine
