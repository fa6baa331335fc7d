/*
 * Answers geometric questions about placed boxes and circles: whether a point is inside, whether
 * two boxes overlap, where two shapes touch and where a ray first hits. Box work is done either in
 * the box's own frame, where it becomes a comparison per axis, or by projecting both boxes onto
 * their axes. Contact expects shapes already known to overlap, and nothing here keeps state
 * between calls.
 */
#include "engine/physics/Shape2D.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

Vector2 Perp(Vector2 u) { return {-u.y, u.x}; }
float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }

// Projects onto the box's two axes, which inverts ToWorld only while the axis has unit length.
Vector2 ToLocal(const Shape2D& s, Vector2 p) {
    Vector2 d = p - s.center;
    return {Vector2::Dot(d, s.axis), Vector2::Dot(d, Perp(s.axis))};
}

Vector2 ToWorld(const Shape2D& s, Vector2 l) { return s.center + s.axis * l.x + Perp(s.axis) * l.y; }

// Half the width of a box seen along a unit axis.
float Reach(const Shape2D& box, Vector2 n) {
    // A box with half extents (2, 1) turned by 45 degrees reaches 2 * 0.707 + 1 * 0.707, about
    // 2.12, along world x.
    return box.half.x * std::fabs(Vector2::Dot(box.axis, n)) + box.half.y * std::fabs(Vector2::Dot(Perp(box.axis), n));
}

// Overlap depth of two boxes along an axis; negative when that axis separates them.
[[gnu::always_inline]] inline float Depth(const Shape2D& a, const Shape2D& b, Vector2 n) {
    return Reach(a, n) + Reach(b, n) - std::fabs(Vector2::Dot(b.center - a.center, n));
}

// Box a against circle b; the normal points from the box to the circle.
ContactPoint2D BoxCircle(const Shape2D& box, Vector2 c) {
    Vector2 l = ToLocal(box, c);
    // Clamping the centre to the box gives the box point nearest to it; for a centre inside, that
    // is the centre itself, so d is zero.
    Vector2 q{std::fmax(-box.half.x, std::fmin(box.half.x, l.x)), std::fmax(-box.half.y, std::fmin(box.half.y, l.y))};
    Vector2 d = l - q;
    Vector2 nl;
    if (d.sqrMagnitude() > 0) {
        nl = d.normalized();
    } else {
        // The centre is inside: leave through the nearest face.
        float px = box.half.x - std::fabs(l.x), py = box.half.y - std::fabs(l.y);
        if (px <= py) {
            nl = {Sign(l.x), 0};
            q = {Sign(l.x) * box.half.x, l.y};
        } else {
            nl = {0, Sign(l.y)};
            q = {l.x, Sign(l.y) * box.half.y};
        }
    }
    if (nl.sqrMagnitude() == 0) nl = {0, 1};
    return {ToWorld(box, q), box.axis * nl.x + Perp(box.axis) * nl.y};
}

// The corners of box a that lie inside box b, plus b's corners inside a and the edge crossings:
// the intersection polygon by clipping a against b's four sides.
Vector2 IntersectionCentre(const Shape2D& a, const Shape2D& b) {
    Vector2 poly[16], next[16];
    int n = 0;
    // The sx * sy factor walks the corners around the perimeter: (-,+), (-,-), (+,-), (+,+).
    // Clipping needs neighbours in the array to be joined by an edge.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) poly[n++] = ToWorld(a, {sx * a.half.x, sx * sy * a.half.y});
    Vector2 axes[2] = {b.axis, Perp(b.axis)};
    float halves[2] = {b.half.x, b.half.y};
    for (int k = 0; k < 4 && n > 0; ++k) {
        Vector2 nrm = axes[k / 2] * (k % 2 ? -1.0f : 1.0f);
        float limit = halves[k / 2] + Vector2::Dot(b.center, nrm);
        int m = 0;
        for (int i = 0; i < n; ++i) {
            Vector2 p = poly[i], q = poly[(i + 1) % n];
            float dp = Vector2::Dot(p, nrm) - limit, dq = Vector2::Dot(q, nrm) - limit;
            if (dp <= 0) next[m++] = p;
            // Strict signs on both sides keep the divisor from being zero, and a corner exactly on
            // the line is kept once by the test above. With dp = -1 and dq = 3 the crossing lies
            // at -1 / -4 = 0.25 of the way from p to q.
            if ((dp < 0 && dq > 0) || (dp > 0 && dq < 0)) next[m++] = p + (q - p) * (dp / (dp - dq));
        }
        n = m;
        for (int i = 0; i < n; ++i) poly[i] = next[i];
    }
    // Boxes that barely touch can lose every corner to rounding; the midpoint of the centres
    // stands in and avoids a division by zero.
    if (n == 0) return (a.center + b.center) * 0.5f;
    Vector2 sum{};
    for (int i = 0; i < n; ++i) sum += poly[i];
    return sum / float(n);
}

}  // namespace

bool Shape2D::Contains(Vector2 p) const {
    if (kind == Kind::Circle) return (p - center).sqrMagnitude() <= radius * radius;
    Vector2 l = ToLocal(*this, p);
    return std::fabs(l.x) <= half.x && std::fabs(l.y) <= half.y;
}

bool Shape2D::OverlapsCircle(Vector2 c, float r) const { return Overlap(*this, Circle(c, r)); }

// Separating axis test: two boxes are apart exactly when one of their four side directions shows a
// gap. A depth of 0 is mere touching and counts as overlap.
bool Shape2D::BoxesOverlap(const Shape2D& a, const Shape2D& b) {
    if (Depth(a, b, a.axis) < 0 || Depth(a, b, Perp(a.axis)) < 0) return false;
    // Boxes turned alike (most pairs: neither is turned) share their axes, already tested.
    if (SameBits(a.axis, b.axis)) return true;
    return !(Depth(a, b, b.axis) < 0 || Depth(a, b, Perp(b.axis)) < 0);
}

ContactPoint2D Shape2D::Contact(const Shape2D& a, const Shape2D& b) {
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        Vector2 d = b.center - a.center;
        float len = d.magnitude();
        // Circles with nearly the same centre have no usable direction, so up is taken.
        Vector2 n = len > 1e-6f ? d / len : Vector2{0, 1};
        // With centres at x = 0 and 3 and both radii 2, the facing surface points are 2 and 1, and
        // the contact lies between them at 1.5.
        Vector2 onA = a.center + n * a.radius, onB = b.center - n * b.radius;
        return {(onA + onB) * 0.5f, n};
    }
    if (a.kind == Kind::Box && b.kind == Kind::Circle) return BoxCircle(a, b.center);
    if (a.kind == Kind::Circle) {
        ContactPoint2D c = BoxCircle(b, a.center);
        // BoxCircle points from the box to the circle, but here the circle comes first, so the
        // normal is turned round.
        return {c.point, -c.normal};
    }
    Vector2 best{0, 1};
    float bestDepth = std::numeric_limits<float>::infinity();
    // The axis of least overlap is the shortest way to push the boxes apart; on a tie the earlier
    // one stays.
    for (Vector2 n : {a.axis, Perp(a.axis), b.axis, Perp(b.axis)}) {
        float d = Depth(a, b, n);
        if (d < bestDepth) {
            bestDepth = d;
            best = n;
        }
    }
    if (Vector2::Dot(b.center - a.center, best) < 0) best = -best;
    return {IntersectionCentre(a, b), best};
}

bool Shape2D::Raycast(Vector2 o, Vector2 dir, float maxDistance, float& distance, Vector2& normal) const {
    if (Contains(o)) {
        distance = 0;
        normal = -dir;
        return true;
    }
    if (kind == Kind::Circle) {
        Vector2 m = o - center;
        float b = Vector2::Dot(m, dir);
        float c = m.sqrMagnitude() - radius * radius;
        // The start is known to be outside, so a ray pointing away from the centre can't hit.
        if (b > 0) return false;
        float disc = b * b - c;
        if (!(disc >= 0)) return false;  // also when far-away numbers overflow
        // The smaller root is the entry point. From (-5, 0) along +x towards a unit circle at the
        // origin: b = -5, c = 24, disc = 1, so t = 4.
        float t = -b - std::sqrt(disc);
        if (t < 0) t = 0;
        if (!(t <= maxDistance)) return false;
        distance = t;
        normal = (o + dir * t - center).normalized();
        if (normal.sqrMagnitude() == 0) normal = -dir;
        return true;
    }
    Vector2 lo = ToLocal(*this, o);
    Vector2 ld{Vector2::Dot(dir, axis), Vector2::Dot(dir, Perp(axis))};
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    Vector2 entry{};
    const float los[2] = {lo.x, lo.y}, lds[2] = {ld.x, ld.y}, hs[2] = {half.x, half.y};
    const Vector2 worldAxes[2] = {axis, Perp(axis)};
    for (int i = 0; i < 2; ++i) {
        // A ray parallel to this pair of sides never crosses them: it misses if it starts outside
        // them, otherwise they set no limit.
        if (std::fabs(lds[i]) < 1e-12f) {
            if (std::fabs(los[i]) > hs[i]) return false;
            continue;
        }
        float inv = 1.0f / lds[i];
        float tNear = (-hs[i] - los[i]) * inv, tFar = (hs[i] - los[i]) * inv;
        if (tNear > tFar) std::swap(tNear, tFar);
        // The ray is in the box once it has entered both slabs, so the latest entry counts and its
        // side gives the normal. From (-3, 0) along +x, a box with half extents 1 is entered at 2
        // and left at 4, with normal (-1, 0).
        if (tNear > tmin) {
            tmin = tNear;
            entry = worldAxes[i] * (lds[i] > 0 ? -1.0f : 1.0f);
        }
        if (tFar < tmax) tmax = tFar;
        if (!(tmin <= tmax)) return false;
    }
    // A negative entry means the box lies behind the start, since starts inside were answered
    // above.
    if (!(tmin >= 0 && tmin <= maxDistance)) return false;
    distance = tmin;
    normal = entry;
    return true;
}

}  // namespace engine
