#pragma once
/// Spline and segment geometry in the plane.

#include "engine/base/Math.h"

#include <vector>

namespace Tarn {

class MathUtils {
public:
    static constexpr float TWO_PI = 6.2831854820251465f;

    /// The uniform Catmull-Rom spline between p2 and p3.
    template <class V>
    static V CatmullRom(V p1, V p2, V p3, V p4, float t) {
        float t2 = t * t, t3 = t2 * t;
        return 0.5f * (2.f * p2 + (p3 - p1) * t + (2.f * p1 - 5.f * p2 + 4.f * p3 - p4) * t2 +
                       (3.f * p2 - p1 - 3.f * p3 + p4) * t3);
    }
    static float CrossProduct2D(Engine::Vec2 a, Engine::Vec2 b) { return a.x * b.y - a.y * b.x; }
    /// 1 on the left of the line through two points (or on it), else -1.
    static int SideOfLine(Engine::Vec2 linePoint, Engine::Vec2 lineSecondPoint, Engine::Vec2 samplePoint) {
        return CrossProduct2D(lineSecondPoint - linePoint, samplePoint - linePoint) >= 0.f ? 1 : -1;
    }
    /// Whether two segments meet (collinear overlaps meet at the middle of the overlap); the point is
    /// (0, 0) when they do not.
    static bool IntersectLineSegments2D(Engine::Vec2 p1Start, Engine::Vec2 p1End, Engine::Vec2 p2Start,
                                        Engine::Vec2 p2End, Engine::Vec2& intersection);
    static float FindDistanceToSegment2DSquared(Engine::Vec2 lineStart, Engine::Vec2 lineEnd, Engine::Vec2 point,
                                                Engine::Vec2& closest, float& progessAlongSegment);
    static float FindDistanceToSegment2D(Engine::Vec2 lineStart, Engine::Vec2 lineEnd, Engine::Vec2 point,
                                         Engine::Vec2& closest, float& progessAlongSegment);

    /// A curve through up to a fixed number of points, from the second towards the second-to-last.
    class CatmullRomCurve2D {
    public:
        explicit CatmullRomCurve2D(int maxPoints) : m_points(static_cast<size_t>(maxPoints)) {}
        void AddPoint(Engine::Vec2 point);
        void Clear() { m_addedPoints = 0; }
        Engine::Vec2 GetPos(float t) const;
        int NumPoints() const { return m_addedPoints; }

    private:
        std::vector<Engine::Vec2> m_points;
        int m_addedPoints = 0;
    };
};

} // namespace Tarn
