#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Bounds2D.h"

namespace engine {

// A uniform grid hashed into a table, rebuilt from a set of boxes. Boxes that would cover many cells
// are kept aside and offered to every query. Storage is kept between builds, so a warm grid allocates
// nothing.
class HashGrid {
public:
    // Boxes must be finite. The cell size follows the boxes' mean size.
    void Build(std::span<const Bounds2D> boxes);

    // Calls visit(index) once for every box whose cells the query box touches (a superset of the
    // boxes it overlaps); visit tests the overlap itself.
    template <class F>
    void Query(const Bounds2D& q, F&& visit) {
        if (count_ == 0) return;
        if (++stampNow_ == 0) {
            std::fill(stamp_.begin(), stamp_.end(), 0u);
            stampNow_ = 1;
        }
        for (std::uint32_t i : oversize_) visit(i);
        int x0 = Cell(q.min.x), y0 = Cell(q.min.y), x1 = Cell(q.max.x), y1 = Cell(q.max.y);
        std::int64_t cells = (std::int64_t(x1) - x0 + 1) * (std::int64_t(y1) - y0 + 1);
        if (cells > std::int64_t(count_)) {
            for (std::uint32_t i = 0; i < count_; ++i)
                if (!oversized_[i]) visit(i);
            return;
        }
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                std::uint32_t h = Hash(x, y);
                for (std::uint32_t k = start_[h], e = start_[h + 1]; k < e; ++k) {
                    std::uint32_t i = items_[k];
                    if (stamp_[i] == stampNow_) continue;
                    stamp_[i] = stampNow_;
                    visit(i);
                }
            }
    }

    float cellSize() const { return cell_; }

private:
    static constexpr int kMaxCellsPerBox = 16;
    int Cell(float v) const;
    std::uint32_t Hash(int x, int y) const {
        std::uint32_t h = std::uint32_t(x) * 0x9E3779B1u ^ std::uint32_t(y) * 0x85EBCA77u;
        return (h ^ (h >> 15)) & mask_;
    }

    struct Range {
        int x0, y0, x1, y1;
    };
    float cell_ = 1, inv_ = 1;
    std::uint32_t mask_ = 0, count_ = 0, stampNow_ = 0;
    std::vector<std::uint32_t> start_, items_, stamp_, oversize_;
    std::vector<std::uint8_t> oversized_;
    std::vector<Range> ranges_;
};

}  // namespace engine
