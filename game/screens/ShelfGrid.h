#pragma once

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace game::menus {

// A grid of equal cells down a scroll view's content, row by row from its top centre.
struct ShelfGrid {
    int columns = 3;
    engine::Vector2 cellSize{170, 150};
    engine::Vector2 spacing{6, 6};

    // The centre of cell `index` from the content's top centre (y down is negative).
    engine::Vector2 Cell(int index) const {
        const int perRow = std::max(1, columns);
        const int row = index / perRow, column = index % perRow;
        return {(float(column) - float(perRow - 1) / 2) * (cellSize.x + spacing.x),
                -(spacing.y + float(row) * (cellSize.y + spacing.y) + cellSize.y / 2)};
    }
    // The content's height for `count` cells.
    float Height(int count) const {
        const int perRow = std::max(1, columns);
        return spacing.y + float((count + perRow - 1) / perRow) * (cellSize.y + spacing.y);
    }

    static void Reflect(engine::Reflection<ShelfGrid>& r) {
        r.field("columns", &ShelfGrid::columns)
            .field("cellSize", &ShelfGrid::cellSize)
            .field("spacing", &ShelfGrid::spacing);
    }
};

}  // namespace game::menus
