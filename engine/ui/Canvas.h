#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/render/ScreenLayer.h"

namespace engine {

class Graphic;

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
    void Layout();  // rectangles onto transforms, input fields onto their texts
    std::vector<Graphic*> Graphics() const;  // active, enabled, in drawing order
    Vector2 ToPixels(Vector3 world) const;

    static void Reflect(Reflection<Canvas>& r) { r.field("sortingOrder", &Canvas::sortingOrder); }
};

}  // namespace engine
