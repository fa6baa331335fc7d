#include "engine/physics/HashGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

int HashGrid::Cell(float v) const {
    // Far-away boxes share the outermost cells rather than overflow.
    float c = std::floor(v * inv_);
    return int(std::clamp(c, -1.0e9f, 1.0e9f));
}

void HashGrid::Build(std::span<const Bounds2D> boxes) {
    count_ = std::uint32_t(boxes.size());
    oversize_.clear();
    if (count_ == 0) return;

    double sum = 0;
    for (const Bounds2D& b : boxes) sum += std::max(b.max.x - b.min.x, b.max.y - b.min.y);
    float mean = float(sum / count_);
    cell_ = std::isfinite(mean) && mean > 1e-4f ? mean : 1.0f;
    inv_ = 1.0f / cell_;

    ranges_.resize(count_);
    oversized_.assign(count_, 0);
    std::size_t entries = 0;
    for (std::uint32_t i = 0; i < count_; ++i) {
        const Bounds2D& b = boxes[i];
        Range r{Cell(b.min.x), Cell(b.min.y), Cell(b.max.x), Cell(b.max.y)};
        std::int64_t cells = (std::int64_t(r.x1) - r.x0 + 1) * (std::int64_t(r.y1) - r.y0 + 1);
        ranges_[i] = r;
        if (cells > kMaxCellsPerBox) {
            oversized_[i] = 1;
            oversize_.push_back(i);
        } else {
            entries += std::size_t(cells);
        }
    }

    std::uint32_t size = 16;
    while (size < entries * 2) size *= 2;
    mask_ = size - 1;
    start_.assign(size + 1, 0);
    items_.resize(entries);
    if (stamp_.size() < count_) stamp_.resize(count_, 0);

    // Counting sort of (cell, box) entries by bucket.
    for (std::uint32_t i = 0; i < count_; ++i) {
        if (oversized_[i]) continue;
        const Range& r = ranges_[i];
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) ++start_[Hash(x, y)];
    }
    for (std::uint32_t h = 1; h < size; ++h) start_[h] += start_[h - 1];
    start_[size] = std::uint32_t(entries);
    for (std::uint32_t i = count_; i-- > 0;) {
        if (oversized_[i]) continue;
        const Range& r = ranges_[i];
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) items_[--start_[Hash(x, y)]] = i;
    }
}

}  // namespace engine
