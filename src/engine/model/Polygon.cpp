/*
 * Plane geometry for outlines: area, triangulation, corner rounding and insetting. Direction
 * matters throughout, with counter-clockwise taken as positive and outward normals derived from
 * it. Triangulate turns clockwise input round for itself, whereas Mitres and Inset take the points
 * as they come, so a clockwise outline has its normals pointing inwards. RoundCorners cleans its
 * input and output with WithoutRepeats, because coincident neighbours have no edge direction.
 */
#include "engine/model/Polygon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace Engine {

namespace {

// Points closer than this are one point.
constexpr float SAME_POINT = 1e-6f;
// A corner flatter than this (cross product of unit edges) counts as straight.
constexpr float STRAIGHT = 1e-6f;

// Positive when b points to the left of a: (1,0) and (0,1) give 1, and swapping them gives -1.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
Vec2 Perp(Vec2 d) {
    // Outward normal of an edge running counter-clockwise.
    return {d.y, -d.x};
}

// The corners must run counter-clockwise, or inner points come out negative. isEar makes sure of
// this by refusing corners that do not turn left before it asks.
bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Points on the boundary count as inside, so that an ear never swallows a touching vertex.
    float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
    return d1 >= -STRAIGHT && d2 >= -STRAIGHT && d3 >= -STRAIGHT;
}

} // namespace

// Sums the cross products of neighbouring points. For the unit square from (0,0) counter-clockwise
// they are 0, 1, 1 and 0, giving 1; the same square clockwise gives -1, and an empty list gives 0.
float Polygon::SignedArea(const std::vector<Vec2>& points) {
    float twice = 0.f;
    for (size_t i = 0, n = points.size(); i < n; ++i)
        twice += Cross(points[i], points[(i + 1) % n]);
    return twice * 0.5f;
}

// Clips ears off a ring of indices until three are left. The result refers to the points as passed
// in, even when the ring was reversed. A convex pentagon loses two ears and ends as three
// triangles, or nine indices.
std::vector<uint32_t> Polygon::Triangulate(const std::vector<Vec2>& points) {
    std::vector<uint32_t> out;
    if (points.size() < 3) return out;
    std::vector<uint32_t> ring(points.size());
    std::iota(ring.begin(), ring.end(), 0u);
    if (SignedArea(points) < 0.f) std::reverse(ring.begin(), ring.end());

    auto corner = [&](size_t i) {
        size_t n = ring.size();
        // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at i =
        // 0.
        return std::array<uint32_t, 3>{ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]};
    };
    auto isEar = [&](size_t i) {
        auto [a, b, c] = corner(i);
        if (Cross(points[b] - points[a], points[c] - points[b]) <= STRAIGHT) return false;
        for (uint32_t j : ring) {
            if (j == a || j == b || j == c) continue;
            const Vec2& p = points[j];
            // Another vertex may share its position with a corner, as where an outline touches
            // itself. InsideTriangle counts the boundary as inside, so without this skip such a
            // twin would block the ear.
            if (NearlyEqual(p, points[a]) || NearlyEqual(p, points[b]) || NearlyEqual(p, points[c])) continue;
            if (InsideTriangle(p, points[a], points[b], points[c])) return false;
        }
        return true;
    };

    // Every pass removes one entry from the ring, so the loop ends well within this count; it is
    // only a backstop.
    size_t guard = ring.size() * ring.size() + 8;
    while (ring.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < ring.size(); ++i) {
            auto [a, b, c] = corner(i);
            float turn = Cross(points[b] - points[a], points[c] - points[b]);
            // The dot product tells a run that goes on from one that doubles back. From (0,0)
            // through (1,0), a next point of (2,0) makes the middle one droppable, while (0.5,0)
            // does not.
            bool straight = std::abs(turn) <= STRAIGHT && glm::dot(points[b] - points[a], points[c] - points[b]) >= 0.f;
            if (straight || NearlyEqual(points[a], points[b])) {
                // A point on a straight run adds no area: drop it without a sliver triangle.
                ring.erase(ring.begin() + static_cast<long>(i));
                clipped = true;
                break;
            }
            if (isEar(i)) {
                out.insert(out.end(), {a, b, c});
                ring.erase(ring.begin() + static_cast<long>(i));
                clipped = true;
                break;
            }
        }
        if (!clipped) {
            // Not a simple polygon: clip the most convex corner so that the result still covers it.
            size_t best = 0;
            float bestTurn = -1e30f;
            for (size_t i = 0; i < ring.size(); ++i) {
                auto [a, b, c] = corner(i);
                float turn = Cross(points[b] - points[a], points[c] - points[b]);
                if (turn > bestTurn) bestTurn = turn, best = i;
            }
            auto [a, b, c] = corner(best);
            out.insert(out.end(), {a, b, c});
            ring.erase(ring.begin() + static_cast<long>(best));
        }
    }
    if (ring.size() == 3) {
        // Corner 1 yields the three entries in ring order. A triangle with no area is left out.
        auto [a, b, c] = corner(1);
        if (std::abs(Cross(points[b] - points[a], points[c] - points[a])) > STRAIGHT) out.insert(out.end(), {a, b, c});
    }
    return out;
}

std::vector<Vec2> Polygon::WithoutRepeats(const std::vector<Vec2>& points, bool closed) {
    std::vector<Vec2> out;
    // Each point is compared with the last one kept, not with its neighbour in the input, so a run
    // of tiny steps still yields a point once it has moved far enough.
    for (const Vec2& p : points)
        if (out.empty() || glm::length(p - out.back()) > SAME_POINT) out.push_back(p);
    if (closed && out.size() > 1 && glm::length(out.front() - out.back()) <= SAME_POINT) out.pop_back();
    return out;
}

// Replaces each rounded corner with an arc of segments + 1 points. The two ends of an open line
// stay where they are. With nothing to round, the points still come back without repeats.
std::vector<Vec2> Polygon::RoundCorners(const std::vector<Vec2>& input, float radius, int segments, bool closed) {
    std::vector<Vec2> points = WithoutRepeats(input, closed);
    size_t n = points.size();
    if (radius <= 0.f || segments < 1 || n < 3) return points;

    auto rounded = [&](size_t i) { return closed || (i > 0 && i + 1 < n); };
    // Each edge lends its length to the corners at its ends: half each when both are rounded.
    auto share = [&](size_t from, size_t to) {
        float len = glm::length(points[to] - points[from]);
        return rounded(from) && rounded(to) ? len * 0.5f : len;
    };

    std::vector<Vec2> out;
    for (size_t i = 0; i < n; ++i) {
        if (!rounded(i)) {
            out.push_back(points[i]);
            continue;
        }
        size_t prev = (i + n - 1) % n, next = (i + 1) % n;
        Vec2 p = points[i];
        Vec2 dIn = glm::normalize(p - points[prev]), dOut = glm::normalize(points[next] - p);
        float turn = std::acos(std::clamp(glm::dot(dIn, dOut), -1.f, 1.f));
        // A nearly straight corner needs no arc, and at a full reversal the tangent length would
        // grow without bound, so both keep their point.
        if (turn < 1e-3f || turn > PI - 1e-3f) {
            out.push_back(p);
            continue;
        }
        // Tangent length for this corner, shrunk with its radius when the edges are short.
        float half = turn * 0.5f;
        float tangent = radius * std::tan(half);
        float room = std::min(share(prev, i), share(i, next));
        float r = radius;
        // On a closed square of side 0.4, a radius of 0.3 asks for a tangent of 0.3 but each
        // corner may use only 0.2, so the radius drops to 0.2.
        if (tangent > room) {
            tangent = room;
            r = tangent / std::tan(half);
        }
        Vec2 start = p - dIn * tangent;
        // The centre lies on the side the path turns towards, and the same sign makes the arc
        // sweep that way.
        float side = Cross(dIn, dOut) > 0.f ? 1.f : -1.f;
        Vec2 centre = start + Vec2(-dIn.y, dIn.x) * (side * r);
        Vec2 from = start - centre;
        for (int k = 0; k <= segments; ++k) {
            float a = side * turn * static_cast<float>(k) / static_cast<float>(segments);
            float c = std::cos(a), s = std::sin(a);
            out.push_back(centre + Vec2(from.x * c - from.y * s, from.x * s + from.y * c));
        }
    }
    // Neighbouring arcs that use up their shared edge meet at its middle and both emit that point.
    return WithoutRepeats(out, closed);
}

// Gives each point the vector that moves both its edges outwards by one unit. At a right angle its
// length is 1 / cos 45°, about 1.414, so the corner (0,0) of a counter-clockwise square gets
// (-1,-1). Neighbouring points must differ, since their edge is normalised.
std::vector<Vec2> Polygon::Mitres(const std::vector<Vec2>& points) {
    size_t n = points.size();
    std::vector<Vec2> out(n, Vec2(0.f));
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = points[(i + n - 1) % n], b = points[i], c = points[(i + 1) % n];
        Vec2 n0 = glm::normalize(Perp(b - a)), n1 = glm::normalize(Perp(c - b));
        Vec2 sum = n0 + n1;
        float len = glm::length(sum);
        // The edges fold back on each other and their normals cancel, so there is no bisector to
        // follow.
        if (len < 1e-6f) {
            out[i] = n0;
            continue;
        }
        Vec2 dir = sum / len;
        float cosHalf = glm::dot(dir, n0);
        // The cap stops a needle-sharp corner from shooting far away; there the edges move by less
        // than a full unit.
        out[i] = dir * std::min(1.f / std::max(cosHalf, 1e-6f), MAX_MITRE);
    }
    return out;
}

// Keeps the count and order of points, so the two rings can be joined index by index. Insetting a
// counter-clockwise unit square by 0.1 moves (0,0) to (0.1,0.1); a negative distance grows it.
std::vector<Vec2> Polygon::Inset(const std::vector<Vec2>& points, float distance) {
    std::vector<Vec2> mitres = Mitres(points);
    std::vector<Vec2> out(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        out[i] = points[i] - mitres[i] * distance;
    return out;
}

} // namespace Engine
