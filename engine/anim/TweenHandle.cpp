#include "engine/anim/TweenHandle.h"

#include "engine/anim/ShakeTween.h"

namespace engine {

void TweenHandle::Kill(bool complete) {
    if (auto t = tween_.lock()) t->Kill(complete);
}

bool TweenHandle::IsActive() const {
    auto t = tween_.lock();
    return t && t->active();
}

}  // namespace engine
