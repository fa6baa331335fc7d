#pragma once

#include "engine/render/View.h"

namespace engine {

class Graphics;
class Painter;

// What a renderer needs while it draws: where to, through which camera, and the shared assets.
struct DrawContext {
    Painter& painter;
    View view;
    Graphics& graphics;
};

}  // namespace engine
