#pragma once

#include <string_view>

namespace engine {

// What clips key on a renderer they do not know: a component implementing this (a sprite or a UI
// image) gets the keyed sprite names and alpha of its object.
class AnimatedVisual {
public:
    virtual ~AnimatedVisual() = default;
    virtual void SetAnimatedSprite(std::string_view sprite) = 0;
    virtual void SetAnimatedAlpha(float alpha) = 0;
};

}  // namespace engine
