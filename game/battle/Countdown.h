#pragma once

namespace game {

// One fire countdown of the physics step: it loses `dt`, and at 0 or below runs `volley` and
// starts again from `period`. The overshoot is dropped, so the time between volleys is the
// smallest whole number of steps whose float sum reaches the period (0.06 takes 3 steps of
// 0.02f, 0.6 takes 31). Returns whether the volley ran.
template <class Volley>
bool RunCountdown(float& remaining, float period, float dt, Volley&& volley) {
    remaining -= dt;
    if (remaining > 0) return false;
    volley();
    remaining = period;
    return true;
}

}  // namespace game
