#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"

namespace engine {

class Graphics;

// A component drawn in the world through the main camera. Draw order: lower sortingLayer
// first, then lower sortingOrder, then larger z (farther) first, then the order they were enabled.
class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    Material material;

    ~Renderer() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void Draw(DrawContext& ctx) = 0;
    // A class that overrides Animate sets animates_ when it is made: the animate pass calls only
    // those (most renderers are sprites, which do nothing there).
    virtual void Animate(float /*dt*/) {}

    static void Reflect(Reflection<Renderer>& r) {
        r.field("sortingLayer", &Renderer::sortingLayer)
            .field("sortingOrder", &Renderer::sortingOrder)
            .field("material", &Renderer::material);
    }

protected:
    bool animates_ = false;

private:
    friend class Graphics;
    Graphics* graphics_ = nullptr;
    std::size_t index_ = 0;
    std::uint64_t sequence_ = 0;
};

}  // namespace engine
