#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/render/Painter.h"
#include "engine/render/ScreenLayer.h"

namespace engine {

class Graphic;

// A graphic as the canvas draws it: inside the clip of the scroll views it lies in, tinted by
// the disabled buttons it belongs to.
struct CanvasItem {
    Graphic* graphic = nullptr;
    std::optional<PixelRect> clip;
    Color tint{1, 1, 1, 1};
};

// A screen-space UI root, 540 x 960 units centred on its transform, one unit per logical pixel,
// drawn over the world. Its graphics draw in hierarchy order (children over parents); canvases
// by sortingOrder. A canvas inside another draws as part of the outer one.
class Canvas : public Component, public ScreenLayer {
public:
    static constexpr int kReferenceWidth = 540;
    static constexpr int kReferenceHeight = 960;

    int sortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;
    int screenOrder() const override { return sortingOrder; }
    void DrawScreen(DrawContext& ctx) override;
    void Prepare() override;

    bool isRootCanvas() const;
    void Layout();                           // rectangles onto transforms, input fields onto their texts
    std::vector<Graphic*> Graphics() const;  // active, enabled, in drawing order
    std::vector<CanvasItem> Items() const;   // the same, with their clips and tints
    Vector2 ToPixels(Vector3 world) const;

    static void Reflect(Reflection<Canvas>& r) { r.field("sortingOrder", &Canvas::sortingOrder); }
};

}  // namespace engine
