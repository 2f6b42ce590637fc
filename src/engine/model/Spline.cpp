/*
 * Samples smooth curves through 2D or 3D control points. The four public functions all call one
 * Sample template, which walks the spans between neighbouring points and evaluates Centripetal
 * with the two points around each span as well. Open and closed curves differ in how missing
 * neighbours are supplied and in whether the last point is added at the end.
 */
#include "engine/model/Spline.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Knot spacing never drops below this, so repeated control points do not divide by zero.
constexpr float MIN_KNOT_STEP = 1e-4f;

// The square root of the distance: points 4 apart are 2 knots apart.
template <class V>
float KnotStep(const V& a, const V& b) {
    return std::max(std::sqrt(glm::length(b - a)), MIN_KNOT_STEP);
}

// Barry and Goldman's pyramid for the span p1..p2, evaluated at u in [0, 1].
template <class V>
V Centripetal(const V& p0, const V& p1, const V& p2, const V& p3, float u) {
    // With four points 1 apart the knots are 0, 1, 2, 3. At u = 0.5, t is 1.5 and the weights come
    // out as -1/16, 9/16, 9/16, -1/16.
    float t0 = 0.f;
    float t1 = t0 + KnotStep(p0, p1);
    float t2 = t1 + KnotStep(p1, p2);
    float t3 = t2 + KnotStep(p2, p3);
    float t = Lerp(t1, t2, u);
    V a1 = p0 * ((t1 - t) / (t1 - t0)) + p1 * ((t - t0) / (t1 - t0));
    V a2 = p1 * ((t2 - t) / (t2 - t1)) + p2 * ((t - t1) / (t2 - t1));
    V a3 = p2 * ((t3 - t) / (t3 - t2)) + p3 * ((t - t2) / (t3 - t2));
    V b1 = a1 * ((t2 - t) / (t2 - t0)) + a2 * ((t - t0) / (t2 - t0));
    V b2 = a2 * ((t3 - t) / (t3 - t1)) + a3 * ((t - t1) / (t3 - t1));
    return b1 * ((t2 - t) / (t2 - t1)) + b2 * ((t - t1) / (t2 - t1));
}

template <class V>
std::vector<V> Sample(const std::vector<V>& points, int perSpan, bool closed) {
    size_t n = points.size();
    // Fewer than three points, or no samples per span, returns the control points unchanged, even
    // for a closed curve.
    if (n < 3 || perSpan < 1) return points;
    perSpan = std::max(perSpan, 1);
    auto at = [&](long i) -> V {
        // Adding n before the second remainder keeps index -1 valid: with n = 4 it becomes 3.
        if (closed) return points[static_cast<size_t>((i % static_cast<long>(n) + static_cast<long>(n)) % n)];
        // Open ends continue straight on, so the curve leaves its end points without a hook.
        if (i < 0) return points[0] * 2.f - points[1];
        if (i >= static_cast<long>(n)) return points[n - 1] * 2.f - points[n - 2];
        return points[static_cast<size_t>(i)];
    };
    std::vector<V> out;
    long spans = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long s = 0; s < spans; ++s) {
        for (int k = 0; k < perSpan; ++k) {
            float u = static_cast<float>(k) / static_cast<float>(perSpan);
            // Control points are copied rather than evaluated, so the curve meets them exactly.
            // Four points at perSpan 3 give 12 samples closed, without repeating the first, and 10
            // open.
            out.push_back(k == 0 ? at(s) : Centripetal(at(s - 1), at(s), at(s + 1), at(s + 2), u));
        }
    }
    if (!closed) out.push_back(points[n - 1]);
    return out;
}

} // namespace

std::vector<Vec2> Spline::SampleClosed(const std::vector<Vec2>& points, int perSpan) {
    return Sample(points, perSpan, true);
}
std::vector<Vec2> Spline::SampleOpen(const std::vector<Vec2>& points, int perSpan) {
    return Sample(points, perSpan, false);
}
std::vector<Vec3> Spline::SampleOpen(const std::vector<Vec3>& points, int perSpan) {
    return Sample(points, perSpan, false);
}
std::vector<Vec3> Spline::SampleClosed(const std::vector<Vec3>& points, int perSpan) {
    return Sample(points, perSpan, true);
}

} // namespace Engine
