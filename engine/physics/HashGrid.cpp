/*
 * Builds the grid in two passes over the boxes: the first finds each box's cell range and the
 * table's size, the second sorts box indices by cell into one flat array. Afterwards the entries
 * of cell b lie in `items_` from start_[b] up to start_[b + 1]. Boxes covering too many cells go
 * to a separate list.
 */
#include "engine/physics/HashGrid.h"

#include <cmath>

#include "engine/physics/Room.h"

namespace engine {

void HashGrid::Build(std::span<const Bounds2D> boxes, Vector2 reach, float cellScale) {
    count_ = std::uint32_t(boxes.size());
    oversize_.clear();
    fullest_ = 0;
    if (count_ == 0) return;

    double sum = 0;
    for (const Bounds2D& b : boxes) sum += std::max(b.max.x - b.min.x + 2 * reach.x, b.max.y - b.min.y + 2 * reach.y);
    float cell = float(sum / count_) * cellScale;
    // Boxes that are all points with no reach would give a zero cell and an infinite inverse; such
    // sizes become 1.
    cell_ = std::isfinite(cell) && cell > 1e-4f ? cell : 1.0f;
    inv_ = 1.0f / cell_;

    Room(ranges_, count_);
    Room(oversized_, count_);
    Room(oversize_, count_);
    ranges_.resize(count_);
    oversized_.assign(count_, 0);
    std::size_t entries = 0;
    // An upper bound below the lower one means that no box has been counted yet.
    int gx0 = 0, gy0 = 0, gx1 = -1, gy1 = -1;
    for (std::uint32_t i = 0; i < count_; ++i) {
        const Bounds2D& b = boxes[i];
        Range r{Cell(b.min.x - reach.x), Cell(b.min.y - reach.y), Cell(b.max.x + reach.x), Cell(b.max.y + reach.y)};
        std::int64_t cells = (std::int64_t(r.x1) - r.x0 + 1) * (std::int64_t(r.y1) - r.y0 + 1);
        ranges_[i] = r;
        if (cells > kMaxCellsPerBox) {
            oversized_[i] = 1;
            oversize_.push_back(i);
            continue;
        }
        entries += std::size_t(cells);
        if (gx1 < gx0) {
            gx0 = r.x0, gy0 = r.y0, gx1 = r.x1, gy1 = r.y1;
        } else {
            gx0 = std::min(gx0, r.x0), gy0 = std::min(gy0, r.y0);
            gx1 = std::max(gx1, r.x1), gy1 = std::max(gy1, r.y1);
        }
    }

    std::uint32_t size = 16;
    std::int64_t nx = std::int64_t(gx1) - gx0 + 1, ny = std::int64_t(gy1) - gy0 + 1;
    // Dense only while the area is at most 1024 cells or four per entry, so a few distant boxes
    // cannot demand a huge array.
    dense_ = gx1 >= gx0 && nx * ny <= std::int64_t(std::max<std::size_t>(1024, entries * 4));
    if (dense_) {
        x0_ = gx0, y0_ = gy0, nx_ = nx, ny_ = ny;
        size = std::uint32_t(nx * ny);
    } else {
        while (size < entries * 2) size *= 2;
        mask_ = size - 1;
    }
    Room(start_, size + 1);
    Room(stamp_, count_);
    start_.assign(size + 1, 0);
    // Old stamps may stay, since `stampNow_` runs on across builds.
    if (stamp_.size() < count_) stamp_.resize(count_, 0);
    // Hashed cells of one box may share a bucket: it is filed there once, or a cell would list it
    // twice and its pairs be found twice. `mark` is a box's number in the pass over the boxes.
    if (!dense_) {
        Room(filed_, size);
        filed_.assign(size, ~std::uint32_t(0));
    }
    auto forEachBucket = [&](std::uint32_t i, std::uint32_t mark, auto&& file) {
        const Range& r = ranges_[i];
        std::uint32_t b = 0;
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) {
                if (!Bucket(x, y, b)) continue;
                if (!dense_) {
                    if (filed_[b] == mark) continue;
                    filed_[b] = mark;
                }
                file(b);
            }
    };

    // Counting sort of (cell, box) entries by bucket.
    for (std::uint32_t i = 0; i < count_; ++i)
        if (!oversized_[i]) forEachBucket(i, i, [&](std::uint32_t b) { ++start_[b]; });
    // Running sums turn counts into cell ends: 2, 0, 3 become 2, 2, 5. Filing then steps each back
    // to its cell's start: 0, 2, 2.
    fullest_ = start_[0];
    for (std::uint32_t h = 1; h < size; ++h) {
        fullest_ = std::max(fullest_, start_[h]);
        start_[h] += start_[h - 1];
    }
    start_[size] = start_[size - 1];
    Room(items_, entries + kPad);
    items_.resize(start_[size] + kPad);
    std::fill(items_.end() - kPad, items_.end(), 0u);
    // Going from the last box to the first leaves each cell's indices ascending. Marks from count_
    // up differ from the first pass's, so `filed_` needs no reset.
    for (std::uint32_t i = count_; i-- > 0;)
        if (!oversized_[i]) forEachBucket(i, count_ + i, [&](std::uint32_t b) { items_[--start_[b]] = i; });
}

}  // namespace engine
