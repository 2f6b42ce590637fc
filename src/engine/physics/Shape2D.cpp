/*
 * Answers point, circle and bounds questions for a shape that is either one circle or a set of
 * convex pieces, and maps such a shape into another space. A point or circle hits the shape as
 * soon as it hits one piece. The polygon tests expect counter-clockwise corners, which is why the
 * mapping restores that order after mirroring.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Finds the nearest point of the segment by clamping the projection to its ends. For a = (0,0), b
// = (4,0), p = (6,3), t is 24/16, clamped to 1, and the result is 4 + 9 = 13. A segment of no
// length is treated as the point a.
float SegmentDistanceSqr(Vec2 a, Vec2 b, Vec2 p) {
    Vec2 ab = b - a;
    float len = glm::dot(ab, ab);
    float t = len > 0.f ? std::clamp(glm::dot(p - a, ab) / len, 0.f, 1.f) : 0.f;
    Vec2 d = p - (a + ab * t);
    return glm::dot(d, d);
}
} // namespace

Shape2D Shape2D::Transformed(const Affine2D& map) const {
    Shape2D out;
    out.isCircle = isCircle;
    if (isCircle) {
        out.center = map.Apply(center);
        out.radius = radius * std::max(glm::length(map.x), glm::length(map.y));
        return out;
    }
    bool mirrored = map.Determinant() < 0.f;
    out.pieces.reserve(pieces.size());
    for (const auto& piece : pieces) {
        std::vector<Vec2>& moved = out.pieces.emplace_back();
        moved.reserve(piece.size());
        for (Vec2 p : piece)
            moved.push_back(map.Apply(p));
        // Mirroring flips the winding, and ConvexContains would then reject points inside.
        if (mirrored) std::reverse(moved.begin(), moved.end());
    }
    return out;
}

bool Shape2D::ConvexContains(const Vec2* points, size_t count, Vec2 p) {
    if (count < 3) return false;
    for (size_t i = 0; i < count; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % count];
        // A point to the right of one edge is outside; zero means it lies on the edge's line and
        // does not rule it out.
        if (Cross(b - a, p - a) < 0.f) return false;
    }
    return true;
}

float Shape2D::ConvexDistanceSqr(const Vec2* points, size_t count, Vec2 p) {
    if (ConvexContains(points, count, p)) return 0.f;
    // Stays at the largest float when there are no corners.
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < count; ++i)
        best = std::min(best, SegmentDistanceSqr(points[i], points[(i + 1) % count], p));
    return best;
}

// Positive for counter-clockwise corners, negative for clockwise ones.
float Shape2D::SignedArea(const std::vector<Vec2>& polygon) {
    float twice = 0.f;
    for (size_t i = 0; i < polygon.size(); ++i)
        twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice * 0.5f;
}

bool Shape2D::ContainsPoint(Vec2 p) const {
    if (isCircle) {
        Vec2 d = p - center;
        return glm::dot(d, d) <= radius * radius;
    }
    for (const auto& piece : pieces)
        if (ConvexContains(piece.data(), piece.size(), p)) return true;
    return false;
}

bool Shape2D::OverlapsCircle(Vec2 c, float r) const {
    if (isCircle) {
        Vec2 d = c - center;
        float reach = radius + r;
        return glm::dot(d, d) <= reach * reach;
    }
    for (const auto& piece : pieces)
        if (ConvexDistanceSqr(piece.data(), piece.size(), c) <= r * r) return true;
    return false;
}

Bounds2D Shape2D::Bounds() const {
    Bounds2D b;
    if (isCircle) {
        b.Encapsulate(center - Vec2(radius));
        b.Encapsulate(center + Vec2(radius));
        return b;
    }
    for (const auto& piece : pieces)
        for (Vec2 p : piece)
            b.Encapsulate(p);
    return b;
}

} // namespace Engine
