#pragma once

#include <cstdint>

#include "engine/render/DrawContext.h"

namespace engine {

class Graphics;

// Something drawn over the world in screen space (a UI canvas). Lower order first.
class ScreenLayer {
public:
    virtual ~ScreenLayer();
    virtual int screenOrder() const = 0;
    virtual void DrawScreen(DrawContext& ctx) = 0;
    virtual void Prepare() {}  // every frame before drawing, with or without outputs

protected:
    void Show();  // joins the current engine's frame
    void Hide();

private:
    friend class Graphics;
    Graphics* graphics_ = nullptr;
    std::size_t index_ = 0;
    std::uint64_t sequence_ = 0;
};

}  // namespace engine
