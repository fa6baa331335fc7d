#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextLayout.h"

namespace engine {

// Text in the world. One font pixel is characterSize / 100 world units; `anchor` says which
// point of the text block sits on the transform. Rich-text tags work as in UI text.
class TextMesh final : public Renderer {
public:
    std::string text;
    int fontSize = 32;
    float characterSize = 1;
    Color color;
    TextAnchor anchor = TextAnchor::MiddleCenter;

    void Draw(DrawContext& ctx) override;

    static void Reflect(Reflection<TextMesh>& r) {
        r.base<Renderer>()
            .field("text", &TextMesh::text)
            .field("fontSize", &TextMesh::fontSize)
            .field("characterSize", &TextMesh::characterSize)
            .field("color", &TextMesh::color)
            .field("anchor", &TextMesh::anchor);
    }

private:
    TextCache pictures_;
};

}  // namespace engine
