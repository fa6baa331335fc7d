#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

struct Sprite;

// Draws a sprite from assets/sprites by name, centred on its pivot, tinted by color.
class SpriteRenderer final : public Renderer {
public:
    std::string sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;

    void Draw(DrawContext& ctx) override;
    // The sprite's size in world units without the transform's scale; zero when it has none.
    Vector2 spriteSize();

    static void Reflect(Reflection<SpriteRenderer>& r) {
        r.base<Renderer>()
            .field("sprite", &SpriteRenderer::sprite)
            .field("color", &SpriteRenderer::color)
            .field("flipX", &SpriteRenderer::flipX)
            .field("flipY", &SpriteRenderer::flipY);
    }

private:
    const Sprite* Resolve();
    std::string resolvedName_;
    const Sprite* resolved_ = nullptr;
};

}  // namespace engine
