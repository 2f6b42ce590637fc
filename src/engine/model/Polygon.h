#pragma once
/// Plane polygon helpers for the shape builders: area and orientation, ear-clipping triangulation of simple
/// polygons, rounded corners, and inward offsets. Polygons are lists of points without a repeated first point.

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Polygon {
public:
    /// Positive when the points run counter-clockwise (x right, y up).
    static float SignedArea(const std::vector<Vec2>& points);
    /// Triangles over a simple polygon of either orientation, each wound counter-clockwise. Collinear and
    /// repeated points are tolerated. Indices refer to `points`.
    static std::vector<uint32_t> Triangulate(const std::vector<Vec2>& points);
    /// Drops points that repeat their predecessor (and, when closed, a last point equal to the first).
    static std::vector<Vec2> WithoutRepeats(const std::vector<Vec2>& points, bool closed);
    /// Rounds each corner with an arc of `radius` in `segments` steps. A radius too large for the edges shrinks to
    /// fit. An open line keeps its two end points where they are.
    static std::vector<Vec2> RoundCorners(const std::vector<Vec2>& points, float radius, int segments, bool closed);
    /// Moves every point of a counter-clockwise polygon inward by `distance`, along the corner's mitre. Mitres are
    /// capped at MAX_MITRE times the distance, so spikes stay short.
    static std::vector<Vec2> Inset(const std::vector<Vec2>& points, float distance);
    /// The unit mitre direction (pointing out) of each corner of a counter-clockwise polygon, scaled so that moving
    /// a point by d along it moves both adjacent edges by d.
    static std::vector<Vec2> Mitres(const std::vector<Vec2>& points);

    static constexpr float MAX_MITRE = 2.5f;
};

} // namespace Engine
