#pragma once

#include <algorithm>
#include <cstdint>
#if defined(__SSE2__)
#include <immintrin.h>
#endif
#include <span>
#include <vector>

#include "engine/physics/Bounds2D.h"

namespace engine {

// A uniform grid over a set of boxes. Each box is widened by `reach` before it is filed, so a box
// whose half size is within reach finds every box it may overlap in the one cell under its centre
// (CellAt, plus the oversized boxes); larger ones look through their whole range (Query). The table
// is a dense array when the boxes' area allows, a hashed one otherwise. Storage is kept between
// builds, so a warm grid allocates nothing.
class HashGrid {
public:
    // Boxes must be finite. Cells are `cellScale` times a typical widened box: small cells keep the
    // cell under a centre short, large ones file each box in fewer cells.
    void Build(std::span<const Bounds2D> boxes, Vector2 reach, float cellScale);

    // The boxes filed in the cell under p, each once; the oversized ones come on top of these.
    // Asked once per member of the larger group in every step: kept in line.
    [[gnu::always_inline]] std::span<const std::uint32_t> CellAt(Vector2 p) const {
        if (count_ == 0) return {};
        std::uint32_t count;
        const std::uint32_t* first = PaddedCellAt(p, count);
        return {first, count};
    }
    // The same cell as its first entry and count, with at least kPad entries readable from there (the
    // cell's own, then others' or padding; all valid box indices), so a scan of a fixed number of
    // entries that keeps the first `count` needs no loop exit to predict. Boxes must have been filed.
    static constexpr std::uint32_t kPad = 4;
    [[gnu::always_inline]] const std::uint32_t* PaddedCellAt(Vector2 p, std::uint32_t& count) const {
        return PaddedCell(Cell(p.x), Cell(p.y), count);
    }
    // The same for the cell under a box's centre.
    [[gnu::always_inline]] const std::uint32_t* PaddedCellUnder(const Bounds2D& q, std::uint32_t& count) const {
#if defined(__SSE2__)
        // Cell on both axes at once: lane for lane the same operations, so the same cells.
        __m128 v = _mm_loadu_ps(&q.min.x);
        __m128 c = _mm_mul_ps(_mm_add_ps(v, _mm_movehl_ps(v, v)), _mm_set1_ps(0.5f));
        c = _mm_min_ps(_mm_max_ps(_mm_mul_ps(c, _mm_set1_ps(inv_)), _mm_set1_ps(-1.0e9f)), _mm_set1_ps(1.0e9f));
        __m128i cells = _mm_sub_epi32(_mm_cvttpd_epi32(_mm_add_pd(_mm_cvtps_pd(c), _mm_set1_pd(1073741824.0))),
                                      _mm_set1_epi32(1073741824));
        return PaddedCell(_mm_cvtsi128_si32(cells), _mm_cvtsi128_si32(_mm_shuffle_epi32(cells, 1)), count);
#else
        return PaddedCellAt(q.center(), count);
#endif
    }
#if defined(__SSE2__)
    // Bounds2D::Intersects as one compare of four lanes, for a query box asked against many:
    // q.min <= b.max and -q.max <= -b.min (negation is exact, so the outcome is the same).
    using Near = __m128;
    [[gnu::always_inline]] static Near NearOf(const Bounds2D& q) {
        return _mm_xor_ps(_mm_loadu_ps(&q.min.x), _mm_set_ps(-0.0f, -0.0f, 0.0f, 0.0f));
    }
    [[gnu::always_inline]] static bool Meets(Near q, const Bounds2D& b) {
        __m128 v = _mm_loadu_ps(&b.min.x);
        __m128 far = _mm_xor_ps(_mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 0, 3, 2)), _mm_set_ps(-0.0f, -0.0f, 0.0f, 0.0f));
        return _mm_movemask_ps(_mm_cmple_ps(q, far)) == 0xf;
    }
#else
    using Near = Bounds2D;
    static Near NearOf(const Bounds2D& q) { return q; }
    static bool Meets(const Near& q, const Bounds2D& b) { return q.Intersects(b); }
#endif
    std::span<const std::uint32_t> oversize() const { return oversize_; }
    // The most boxes filed in any one cell.
    std::uint32_t fullestCell() const { return fullest_; }

    // Calls visit(index) once for every box filed in the cells the query box touches.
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
                std::uint32_t b;
                if (!Bucket(x, y, b)) continue;
                for (std::uint32_t k = start_[b], e = start_[b + 1]; k < e; ++k) {
                    std::uint32_t i = items_[k];
                    if (stamp_[i] == stampNow_) continue;
                    stamp_[i] = stampNow_;
                    visit(i);
                }
            }
    }

    float cellSize() const { return cell_; }

private:
    static constexpr int kMaxCellsPerBox = 64;

    [[gnu::always_inline]] int Cell(float v) const {
        // Far-away boxes share the outermost cells rather than overflow.
        float c = std::min(std::max(v * inv_, -1.0e9f), 1.0e9f);
        // Floor without a branch: truncating a positive number floors it.
        return int(std::int64_t(double(c) + 1073741824.0) - 1073741824);
    }
    [[gnu::always_inline]] bool Bucket(int x, int y, std::uint32_t& b) const {
        if (dense_) {
            // Off the grid on either side: one unsigned compare an axis.
            std::uint64_t dx = std::uint64_t(std::int64_t(x) - x0_), dy = std::uint64_t(std::int64_t(y) - y0_);
            if (dx >= std::uint64_t(nx_) || dy >= std::uint64_t(ny_)) return false;
            b = std::uint32_t(dy * std::uint64_t(nx_) + dx);
            return true;
        }
        std::uint32_t h = std::uint32_t(x) * 0x9E3779B1u ^ std::uint32_t(y) * 0x85EBCA77u;
        b = (h ^ (h >> 15)) & mask_;
        return true;
    }

    [[gnu::always_inline]] const std::uint32_t* PaddedCell(int x, int y, std::uint32_t& count) const {
        std::uint32_t b;
        if (!Bucket(x, y, b)) {
            count = 0;
            return items_.data() + start_.back();
        }
        count = start_[b + 1] - start_[b];
        return items_.data() + start_[b];
    }

    struct Range {
        int x0, y0, x1, y1;
    };
    float cell_ = 1, inv_ = 1;
    bool dense_ = false;
    int x0_ = 0, y0_ = 0;
    std::int64_t nx_ = 0, ny_ = 0;
    std::uint32_t mask_ = 0, count_ = 0, stampNow_ = 0, fullest_ = 0;
    std::vector<std::uint32_t> start_, items_, stamp_, oversize_;
    std::vector<std::uint8_t> oversized_;
    std::vector<std::uint32_t> filed_;  // hashed grids: the last box filed in each bucket
    std::vector<Range> ranges_;
};

}  // namespace engine
