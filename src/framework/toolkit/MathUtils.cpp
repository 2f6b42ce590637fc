/*
 * Works out segment intersections, the nearest point on a segment and positions on a Catmull-Rom
 * curve. The segment functions express a point as a fraction of the way along its segment, 0 at
 * the start and 1 at the end, and decide by whether that fraction lies in range. The curve keeps a
 * fixed buffer that AddPoint fills and GetPos reads up to the added count.
 */
#include "framework/toolkit/MathUtils.h"

#include "framework/core/Logging.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Tarn {

namespace {
// No float magnitude but zero is smaller than this, so IsZero is an exact test, not a tolerance.
constexpr float TINY = std::numeric_limits<float>::denorm_min();
bool IsZero(float v) {
    return std::fabs(v) < TINY;
}
} // namespace

bool MathUtils::IntersectLineSegments2D(Engine::Vec2 p1Start, Engine::Vec2 p1End, Engine::Vec2 p2Start,
                                        Engine::Vec2 p2End, Engine::Vec2& intersection) {
    intersection = Engine::Vec2(0.f);
    Engine::Vec2 r = p1End - p1Start, s = p2End - p2Start, c = p2Start - p1Start;
    float rxs = CrossProduct2D(r, s);
    // Parallel directions: the segments can only meet if the offset between their starts is
    // parallel too. The second segment is then projected onto the first as the range t0 to t1. For
    // (0,0)-(4,0) and (6,0)-(2,0) that is 0.5 to 1.5, clipped to 0.5 to 1, and the middle 0.75
    // gives (3,0).
    if (IsZero(rxs)) {
        if (!IsZero(CrossProduct2D(c, r))) return false;
        float rr = glm::dot(r, r);
        float t0 = glm::dot(c, r) / rr;
        float t1 = t0 + glm::dot(s, r) / rr;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > 1.f || t1 < 0.f) return false;
        float from = t0 > 0.f ? t0 : 0.f, to = t1 < 1.f ? t1 : 1.f;
        intersection = p1Start + r * ((from + to) * 0.5f);
        return true;
    }
    // Solves p1Start + r * t = p2Start + s * u; crossing both sides with r or s removes one
    // unknown. Touching at an end counts as meeting.
    float u = CrossProduct2D(c, r) / rxs;
    float t = CrossProduct2D(c, s) / rxs;
    if (t < 0.f || t > 1.f || u < 0.f || u > 1.f) return false;
    intersection = p1Start + r * t;
    return true;
}

float MathUtils::FindDistanceToSegment2DSquared(Engine::Vec2 lineStart, Engine::Vec2 lineEnd, Engine::Vec2 point,
                                                Engine::Vec2& closest, float& progress) {
    Engine::Vec2 d = lineEnd - lineStart;
    // A segment of no length would divide by zero below, so it is treated as a point.
    if (IsZero(d.x) && IsZero(d.y)) {
        closest = lineStart;
        progress = 0.f;
        Engine::Vec2 off = point - lineStart;
        return glm::dot(off, off);
    }
    float c = glm::dot(point - lineStart, d) / glm::dot(d, d);
    closest = c < 0.f ? lineStart : (c > 1.f ? lineEnd : lineStart + d * c);
    progress = Engine::Clamp01(c);
    Engine::Vec2 off = point - closest;
    return glm::dot(off, off);
}

float MathUtils::FindDistanceToSegment2D(Engine::Vec2 lineStart, Engine::Vec2 lineEnd, Engine::Vec2 point,
                                         Engine::Vec2& closest, float& progress) {
    return std::sqrt(FindDistanceToSegment2DSquared(lineStart, lineEnd, point, closest, progress));
}

void MathUtils::CatmullRomCurve2D::AddPoint(Engine::Vec2 point) {
    if (m_addedPoints >= static_cast<int>(m_points.size())) {
        Logging::LogError("Catmull curve hit max num points.");
        return;
    }
    m_points[static_cast<size_t>(m_addedPoints++)] = point;
}

Engine::Vec2 MathUtils::CatmullRomCurve2D::GetPos(float t) const {
    int n = m_addedPoints;
    if (n == 0) return Engine::Vec2(0.f);
    if (n <= 3) return m_points[0];
    if (t >= 1.f) return m_points[static_cast<size_t>(n - 1)];
    if (t < 0.f) t = 0.f;
    int segments = n - 3;
    // Each segment needs four neighbouring points. With 6 points there are 3 segments; t = 0.5
    // gives i = 1 and local 0.5, halfway between points 2 and 3. Since t is below 1 here, i + 3
    // stays inside the added points.
    int i = static_cast<int>(t * static_cast<float>(segments));
    float local = (t - static_cast<float>(i) / static_cast<float>(segments)) * static_cast<float>(segments);
    auto p = [&](int k) { return m_points[static_cast<size_t>(k)]; };
    return CatmullRom(p(i), p(i + 1), p(i + 2), p(i + 3), local);
}

} // namespace Tarn
