/*
 * Forwards to the tween only while it exists and its generation still equals the stored one.
 */
#include "engine/anim/TweenHandle.h"

#include "engine/anim/ShakeTween.h"

namespace engine {

// A default handle locks to null, so its calls do nothing.
std::shared_ptr<ShakeTween> TweenHandle::Own() const {
    auto t = tween_.lock();
    return t && t->generation() == generation_ ? t : nullptr;
}

void TweenHandle::Kill(bool complete) {
    if (auto t = Own()) t->Kill(complete);
}

bool TweenHandle::IsActive() const {
    auto t = Own();
    return t && t->active();
}

}  // namespace engine
