#pragma once

#include <memory>

namespace engine {

class ShakeTween;

// A weak handle on a running tween; it outlives the tween harmlessly.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<ShakeTween> tween) : tween_(std::move(tween)) {}
    // Ends the tween now; the object goes back to its start position either way.
    void Kill(bool complete = false);
    bool IsActive() const;

private:
    std::weak_ptr<ShakeTween> tween_;
};

}  // namespace engine
