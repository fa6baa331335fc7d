#include "engine/render/SoftPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kTieBias = 1e-6;

std::uint32_t Byte(float v) { return std::uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// x * y / 255, rounded, for bytes.
inline std::uint32_t Mul(std::uint32_t x, std::uint32_t y) {
    std::uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

inline void Blend(std::uint32_t& d, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    if (a >= 255) {
        d = 0xFF000000u | (r << 16) | (g << 8) | b;
        return;
    }
    std::uint32_t ia = 255 - a;
    std::uint32_t dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255;
    d = 0xFF000000u | ((Mul(r, a) + Mul(dr, ia)) << 16) | ((Mul(g, a) + Mul(dg, ia)) << 8) | (Mul(b, a) + Mul(db, ia));
}

}  // namespace

SoftPainter::SoftPainter(int width, int height)
    : Painter(width, height), frame_(width, height), clip_{0, 0, width, height} {}

void SoftPainter::SetClip(const std::optional<PixelRect>& clip) {
    const PixelRect whole{0, 0, width(), height()};
    clip_ = clip ? whole.Intersect(*clip) : whole;
}

void SoftPainter::Begin(Color background) {
    SetClip(std::nullopt);
    std::uint32_t c = 0xFF000000u | (Byte(background.r) << 16) | (Byte(background.g) << 8) | Byte(background.b);
    std::fill(frame_.pixels.begin(), frame_.pixels.end(), c);
}

void SoftPainter::DrawSprite(const Sprite& sprite, const Corners& at, const Corners& uv, Color tint) {
    if (sprite.image) Quad(sprite.image.get(), at, uv, tint);
}

void SoftPainter::DrawImage(const std::shared_ptr<const Bitmap>& image, const Corners& at, const Corners& uv,
                            Color tint) {
    if (image && !image->empty()) Quad(image.get(), at, uv, tint);
}

void SoftPainter::Fill(const Corners& at, Color color) { Quad(nullptr, at, kWholeImage, color); }

void SoftPainter::Quad(const Bitmap* image, const Corners& at, const Corners& uv, Color tint) {
    std::uint32_t t[4] = {Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
    if (t[3] == 0) return;
    Vector2 p1[3] = {at[0], at[1], at[2]}, t1[3] = {uv[0], uv[1], uv[2]};
    Vector2 p2[3] = {at[0], at[2], at[3]}, t2[3] = {uv[0], uv[2], uv[3]};
    Triangle(image, p1, t1, t);
    Triangle(image, p2, t2, t);
}

void SoftPainter::Triangle(const Bitmap* image, const Vector2 p[3], const Vector2 t[3], const std::uint32_t tint[4]) {
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(p[i].x) < 1e6f && std::fabs(p[i].y) < 1e6f)) return;  // far off, or not a number
    // The affine map from pixel position to texel position, in double precision: the two
    // triangles of a quad then agree on every pixel they share an edge at, and a pixel centre
    // that falls on a texel edge (a picture drawn at its own size between pixels) picks the
    // same texel in every row and column instead of either one by rounding noise.
    const int tw = image ? image->width : 1, th = image ? image->height : 1;
    const double x1 = double(p[1].x) - p[0].x, y1 = double(p[1].y) - p[0].y;
    const double x2 = double(p[2].x) - p[0].x, y2 = double(p[2].y) - p[0].y;
    const double det = x1 * y2 - x2 * y1;
    if (!(std::fabs(det) > 1e-8)) return;  // no area (or not a number)
    const double du1 = (double(t[1].x) - t[0].x) * tw, dv1 = (double(t[1].y) - t[0].y) * th;
    const double du2 = (double(t[2].x) - t[0].x) * tw, dv2 = (double(t[2].y) - t[0].y) * th;
    const double dudx = (du1 * y2 - du2 * y1) / det, dudy = (du2 * x1 - du1 * x2) / det;
    const double dvdx = (dv1 * y2 - dv2 * y1) / det, dvdy = (dv2 * x1 - dv1 * x2) / det;

    float top = std::min({p[0].y, p[1].y, p[2].y}), bottom = std::max({p[0].y, p[1].y, p[2].y});
    int yStart = std::max(clip_.y, int(std::ceil(top - 0.5f)));
    int yEnd = std::min(clip_.y + clip_.height, int(std::ceil(bottom - 0.5f)));
    const bool white = tint[0] == 255 && tint[1] == 255 && tint[2] == 255;

    for (int y = yStart; y < yEnd; ++y) {
        float yc = float(y) + 0.5f;
        // Pixel centres inside: [left, right) along this row, from the edges that cross it.
        float left = 1e30f, right = -1e30f;
        for (int e = 0; e < 3; ++e) {
            Vector2 a = p[e], b = p[(e + 1) % 3];
            if (a.y == b.y) continue;
            if (a.y > b.y) std::swap(a, b);
            if (yc < a.y || yc >= b.y) continue;
            float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left >= right) continue;
        int xStart = std::max(clip_.x, int(std::ceil(left - 0.5f)));
        int xEnd = std::min(clip_.x + clip_.width, int(std::ceil(right - 0.5f)));
        if (xStart >= xEnd) continue;
        std::uint32_t* row = &frame_.pixels[std::size_t(y) * std::size_t(width())];
        if (!image) {
            for (int x = xStart; x < xEnd; ++x) Blend(row[x], tint[0], tint[1], tint[2], tint[3]);
            continue;
        }
        // Texel positions in 32.32 fixed point, stepped along the row; a millionth of a texel
        // of bias settles a centre on an edge toward the texel after it, as a GPU's sampler does.
        const double px = double(xStart) + 0.5 - p[0].x, py = double(yc) - p[0].y;
        const double u = double(t[0].x) * tw + px * dudx + py * dudy + kTieBias;
        const double v = double(t[0].y) * th + px * dvdx + py * dvdy + kTieBias;
        auto fixed = [](double f) { return std::int64_t(std::clamp(f, -32768.0, 32767.0) * 4294967296.0); };
        const std::uint32_t* tex = image->pixels.data();
        std::int64_t fu = fixed(u), fv = fixed(v);
        const std::int64_t su = fixed(dudx), sv = fixed(dvdx);
        for (int x = xStart; x < xEnd; ++x, fu += su, fv += sv) {
            int tx = std::clamp(int(fu >> 32), 0, tw - 1);
            int ty = std::clamp(int(fv >> 32), 0, th - 1);
            std::uint32_t s = tex[std::size_t(ty) * std::size_t(tw) + std::size_t(tx)];
            std::uint32_t a = tint[3] == 255 ? s >> 24 : Mul(s >> 24, tint[3]);
            if (a == 0) continue;
            std::uint32_t r = (s >> 16) & 255, g = (s >> 8) & 255, b = s & 255;
            if (!white) {
                r = Mul(r, tint[0]);
                g = Mul(g, tint[1]);
                b = Mul(b, tint[2]);
            }
            Blend(row[x], r, g, b, a);
        }
    }
}

}  // namespace engine
