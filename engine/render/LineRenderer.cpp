/*
 * Draws each segment of the line as its own filled quad, with no joints between segments.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/render/Painter.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) { positions.resize(std::size_t(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vector3 position) { positions.at(std::size_t(index)) = position; }

Vector3 LineRenderer::GetPosition(int index) const { return positions.at(std::size_t(index)); }

void LineRenderer::Draw(DrawContext& ctx) {
    // Half the width in pixels: 0.1 units at 96 pixels per unit gives 4.8.
    float half = width * 0.5f * ctx.view.pixelsPerUnit();
    if (half <= 0 || color.a <= 0) return;
    for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
        Vector2 a = ctx.view.ToPixels(positions[i]);
        Vector2 b = ctx.view.ToPixels(positions[i + 1]);
        Vector2 d = (b - a).normalized();
        // A segment without a direction, such as one between equal points, has no normal to widen
        // it along.
        if (d == Vector2{}) continue;
        Vector2 n{-d.y * half, d.x * half};
        ctx.painter.Fill({a - n, b - n, b + n, a + n}, color);
    }
}

}  // namespace engine
