#pragma once
/// Centripetal Catmull-Rom curves through control points. Centripetal spacing never loops or cusps, so a
/// rectangle with cut corners stays a rounded rectangle instead of bulging past its short edges.

#include "engine/base/Math.h"

#include <vector>

namespace Engine {

class Spline {
public:
    /// A closed loop through every point, `perSpan` samples between neighbours (the points themselves included).
    static std::vector<Vec2> SampleClosed(const std::vector<Vec2>& points, int perSpan);
    /// An open curve from the first point to the last, through every point between.
    static std::vector<Vec2> SampleOpen(const std::vector<Vec2>& points, int perSpan);
    static std::vector<Vec3> SampleOpen(const std::vector<Vec3>& points, int perSpan);
    static std::vector<Vec3> SampleClosed(const std::vector<Vec3>& points, int perSpan);
};

} // namespace Engine
