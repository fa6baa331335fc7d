/*
 * Holds a line's points, width and colour as public data that is read afresh at each draw, so
 * changes show in the next frame.
 */
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A polyline through world-space points, `width` world units wide.
class LineRenderer : public Renderer {
public:
    // Fewer than two points draw nothing.
    std::vector<Vector3> positions;
    float width = 0.1f;
    Color color;

    int positionCount() const { return int(positions.size()); }
    // Growing adds default points at the end, shrinking drops the last ones, and a negative count
    // empties the list.
    void SetPositionCount(int count);
    void SetPosition(int index, Vector3 position);  // throws std::out_of_range
    Vector3 GetPosition(int index) const;           // throws std::out_of_range

    void Draw(DrawContext& ctx) override;

    static void Reflect(Reflection<LineRenderer>& r) {
        r.base<Renderer>()
            .field("positions", &LineRenderer::positions)
            .field("width", &LineRenderer::width)
            .field("color", &LineRenderer::color);
    }
};

}  // namespace engine
