#pragma once

#include "engine/core/Math.h"
#include "engine/render/View.h"

namespace engine {

class Graphics;
class Painter;

// What a renderer needs while it draws: where to, through which camera, and the shared assets.
struct DrawContext {
    Painter& painter;
    View view;
    Graphics& graphics;
    Color tint{1, 1, 1, 1};  // what UI graphics are multiplied by (a disabled button's)
};

}  // namespace engine
