#pragma once

#include <memory>

namespace engine {

class ShakeTween;

// A weak handle on a running tween; it outlives the tween harmlessly, and does nothing to a later
// tween made in the same object.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(std::weak_ptr<ShakeTween> tween, unsigned generation)
        : tween_(std::move(tween)), generation_(generation) {}
    // Ends the tween now; the object goes back to its start position either way.
    void Kill(bool complete = false);
    bool IsActive() const;

private:
    std::shared_ptr<ShakeTween> Own() const;
    std::weak_ptr<ShakeTween> tween_;
    unsigned generation_ = 0;
};

}  // namespace engine
