/*
 * Cuts an outline into convex counter-clockwise pieces in stages: the corners are cleaned, ears
 * are clipped off as triangles, and neighbouring pieces are merged while the result stays convex
 * and small enough. Until the end a piece is a list of indices into the cleaned outline, so shared
 * corners are matched exactly and not by comparing floats. The sign tests of the later stages
 * depend on the counter-clockwise order that the cleaning sets up.
 */
#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Closer points are one corner; a turn flatter than this (relative to the edge lengths) is no corner.
constexpr float WELD_DISTANCE_SQR = 1e-12f;
constexpr float COLLINEAR_SINE = 1e-6f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Positive for a left turn at b, negative for a right turn. For (0,0), (1,0), (1,1) the edges are
// (1,0) and (0,1), which gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}

// The cross product is both edge lengths times the sine of the turn, so scaling the limit by the
// lengths makes the test independent of the polygon's size. A spike that doubles straight back has
// sine 0 and counts as flat too.
bool IsFlat(Vec2 a, Vec2 b, Vec2 c) {
    float scale = glm::length(b - a) * glm::length(c - b);
    return std::abs(Turn(a, b, c)) <= COLLINEAR_SINE * scale;
}

/// Drops repeated and collinear corners, and makes the outline counter-clockwise.
std::vector<Vec2> Clean(std::span<const Vec2> outline) {
    std::vector<Vec2> points;
    for (Vec2 p : outline) {
        if (!points.empty() && glm::dot(p - points.back(), p - points.back()) < WELD_DISTANCE_SQR) continue;
        points.push_back(p);
    }
    // The outline closes itself, so a last point that repeats the first would leave an edge of no
    // length.
    while (points.size() > 1 &&
           glm::dot(points.front() - points.back(), points.front() - points.back()) < WELD_DISTANCE_SQR)
        points.pop_back();
    // Removing a corner gives its neighbours new edges, which may now be flat, and the loop steps
    // past the corner that moved into the gap. Passes therefore repeat until one removes nothing.
    bool removed = true;
    while (removed && points.size() >= 3) {
        removed = false;
        for (size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            size_t prev = (i + points.size() - 1) % points.size(), next = (i + 1) % points.size();
            if (IsFlat(points[prev], points[i], points[next])) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
    }
    if (points.size() < 3) return {};
    // Shoelace sum: its sign tells the winding, negative meaning clockwise.
    float twiceArea = 0.f;
    for (size_t i = 0; i < points.size(); ++i)
        twiceArea += Cross(points[i], points[(i + 1) % points.size()]);
    if (twiceArea < 0.f) std::reverse(points.begin(), points.end());
    return points;
}

// Needs a, b, c counter-clockwise. The border counts as inside, so a corner lying on the cut from
// c to a blocks the ear.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Turn(a, b, p) >= 0.f && Turn(b, c, p) >= 0.f && Turn(c, a, p) >= 0.f;
}

using Piece = std::vector<size_t>; // indices into the cleaned outline

// Each clipped ear takes one corner off the ring, so n corners give n - 2 triangles: five corners
// take two clips plus the final triangle.
std::vector<Piece> Triangulate(const std::vector<Vec2>& pts, bool& complete) {
    std::vector<size_t> ring(pts.size());
    for (size_t i = 0; i < ring.size(); ++i)
        ring[i] = i;
    std::vector<Piece> triangles;
    while (ring.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < ring.size(); ++i) {
            size_t ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i], ic = ring[(i + 1) % ring.size()];
            Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
            if (Turn(a, b, c) <= 0.f) continue; // reflex or flat: no ear
            bool empty = true;
            for (size_t other : ring) {
                if (other == ia || other == ib || other == ic) continue;
                // A corner at the same place as the ear's (a pinched outline) does not block it.
                if (pts[other] == a || pts[other] == b || pts[other] == c) continue;
                if (InTriangle(pts[other], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            triangles.push_back({ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            complete = false; // crossing edges: no ear is left
            return triangles;
        }
    }
    if (Turn(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0.f)
        triangles.push_back({ring[0], ring[1], ring[2]});
    else
        complete = false;
    return triangles;
}

// Uses the tolerance of IsFlat, but only a clear right turn fails; straight corners that a merge
// creates may stay.
bool IsConvex(const Piece& piece, const std::vector<Vec2>& pts) {
    for (size_t i = 0; i < piece.size(); ++i) {
        Vec2 a = pts[piece[(i + piece.size() - 1) % piece.size()]], b = pts[piece[i]],
             c = pts[piece[(i + 1) % piece.size()]];
        if (Turn(a, b, c) < -COLLINEAR_SINE * glm::length(b - a) * glm::length(c - b)) return false;
    }
    return true;
}

/// The union of two pieces that share the edge (a, b) of `p` as (b, a) of `q`, or nothing.
bool TryMerge(const Piece& p, const Piece& q, const std::vector<Vec2>& pts, size_t maxVertices, Piece& out) {
    // Both pieces run counter-clockwise, so a shared edge appears in opposite directions. With p =
    // {0,1,2} and q = {0,2,3}, the edge 2-0 of p matches 0-2 of q, and the union is {0,1,2,3}.
    for (size_t i = 0; i < p.size(); ++i) {
        size_t a = p[i], b = p[(i + 1) % p.size()];
        auto at = std::find(q.begin(), q.end(), b);
        if (at == q.end()) continue;
        size_t j = static_cast<size_t>(at - q.begin());
        if (q[(j + 1) % q.size()] != a) continue;
        out.clear();
        // p from b round to a, then q strictly between a and b.
        for (size_t k = 0; k < p.size(); ++k)
            out.push_back(p[(i + 1 + k) % p.size()]);
        for (size_t k = 2; k < q.size(); ++k)
            out.push_back(q[(j + k) % q.size()]);
        // `out` is scratch and may be filled even when the answer is false.
        return out.size() <= maxVertices && IsConvex(out, pts);
    }
    return false;
}

} // namespace

PolygonDecomposition PolygonDecomposition::Split(std::span<const Vec2> outline, size_t maxVertices) {
    PolygonDecomposition result;
    maxVertices = std::max<size_t>(maxVertices, 3);
    std::vector<Vec2> pts = Clean(outline);
    if (pts.empty()) {
        result.complete = false;
        return result;
    }
    std::vector<Piece> pieces = Triangulate(pts, result.complete);
    Piece merged;
    bool again = true;
    while (again) {
        again = false;
        // The search restarts after each merge, because a grown piece may now fit one that was
        // passed over. Each merge removes a piece, so this ends.
        for (size_t i = 0; i < pieces.size() && !again; ++i)
            for (size_t j = i + 1; j < pieces.size() && !again; ++j)
                if (TryMerge(pieces[i], pieces[j], pts, maxVertices, merged)) {
                    pieces[i] = merged;
                    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                    again = true;
                }
    }
    for (const Piece& piece : pieces) {
        std::vector<Vec2>& out = result.pieces.emplace_back();
        for (size_t index : piece)
            out.push_back(pts[index]);
    }
    return result;
}

} // namespace Engine
