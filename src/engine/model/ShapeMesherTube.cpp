/*
 * Builds a tube mesh from circular cross-sections strung along a path. Tube drops repeated points,
 * finds a tangent and a side direction for each point left, and turns these into Rings that hold
 * radius and normal lean; an open path also gets cap rings before and after the body. Vertices are
 * written last, one row per ring, and neighbouring rows are joined by triangles. Ring order is
 * thus mesh order, and startsRun marks a ring that is not joined to the one before it.
 */
#include "engine/model/ShapeMesher.h"

#include "engine/model/SurfaceSweep.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float TINY = 1e-5f;
// Quarter-circle steps of a rounded tube end.
constexpr int CAP_STEPS = 4;

// One cross-section of a tube: a circle around `centre` in the plane of `side` and `up`, facing along `along`.
// Its normals lean `lean` along the tube (sine of the lean angle), as on a cone or a cap.
struct Ring {
    Vec3 centre;
    Vec3 along, side, up;
    float radius = 0.f;
    float lean = 0.f;
    bool startsRun = false;
};

// Expects a unit t. The helper switches to x when t is close to the z axis, since the cross
// product of near-parallel vectors is too short to normalise.
Vec3 AnyPerpendicular(Vec3 t) {
    Vec3 helper = std::abs(t.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    return glm::normalize(glm::cross(helper, t));
}

Vec3 RotateAbout(Vec3 v, Vec3 axis, float angle) {
    return glm::angleAxis(angle, axis) * v;
}

} // namespace

MeshData ShapeMesher::Tube(const std::vector<Vec3>& input, const std::vector<float>& radii,
                           const TubeOptions& options) {
    MeshData mesh;
    std::vector<Vec3> path;
    std::vector<float> radius;
    for (size_t i = 0; i < input.size(); ++i) {
        // Radii go by input index, so a dropped point takes its radius with it. A short list
        // repeats its last entry: with {0.2, 0.1}, the third point also gets 0.1.
        float r = radii.empty() ? 0.1f : radii[std::min(i, radii.size() - 1)];
        if (!path.empty() && glm::length(input[i] - path.back()) <= TINY) continue;
        path.push_back(input[i]);
        radius.push_back(std::max(r, 0.f));
    }
    bool closed = options.closed && path.size() > 2;
    if (closed && glm::length(path.front() - path.back()) <= TINY) {
        path.pop_back();
        radius.pop_back();
    }
    size_t n = path.size();
    if (n < 2) return mesh;
    int segments = std::clamp(options.segments, MIN_SEGMENTS, MAX_SEGMENTS);

    // Tangents from neighbours, then frames carried along by parallel transport so the tube never twists.
    std::vector<Vec3> tangent(n);
    for (size_t i = 0; i < n; ++i) {
        Vec3 prev = closed ? path[(i + n - 1) % n] : path[i == 0 ? 0 : i - 1];
        Vec3 next = closed ? path[(i + 1) % n] : path[std::min(i + 1, n - 1)];
        tangent[i] = glm::normalize(next - prev);
    }
    std::vector<Vec3> side(n);
    side[0] = AnyPerpendicular(tangent[0]);
    // Takes out of s its part along t, leaving the nearest direction square to t. If s runs along
    // t nothing is left, and any perpendicular serves.
    auto transport = [&](Vec3 s, Vec3 t) {
        Vec3 v = s - t * glm::dot(s, t);
        return glm::length(v) > TINY ? glm::normalize(v) : AnyPerpendicular(t);
    };
    for (size_t i = 1; i < n; ++i)
        side[i] = transport(side[i - 1], tangent[i]);
    if (closed) {
        // Spread the twist that a full loop picks up evenly along the ring, so the seam lines up.
        Vec3 back = transport(side[n - 1], tangent[0]);
        // Signed angle about the first tangent between side[0] and its copy carried round the
        // loop. With n = 4 and a twist of 40 degrees, rings 1 to 3 turn by -10, -20 and -30, and
        // the join back to ring 0 takes the last 10.
        float twist = std::atan2(glm::dot(glm::cross(side[0], back), tangent[0]), glm::dot(side[0], back));
        for (size_t i = 1; i < n; ++i)
            side[i] = RotateAbout(side[i], tangent[i], -twist * static_cast<float>(i) / static_cast<float>(n));
    }

    std::vector<float> arc(n, 0.f);
    for (size_t i = 1; i < n; ++i)
        arc[i] = arc[i - 1] + glm::length(path[i] - path[i - 1]);

    std::vector<Ring> rings;
    auto body = [&](size_t i) {
        size_t a = closed ? (i + n - 1) % n : (i == 0 ? 0 : i - 1);
        size_t b = closed ? (i + 1) % n : std::min(i + 1, n - 1);
        // arc does not cover the segment from the last point back to the first, so a closed path
        // measures both neighbouring segments directly.
        float ds = closed ? glm::length(path[b] - path[i]) + glm::length(path[i] - path[a]) : arc[b] - arc[a];
        // Growing from 0.1 to 0.4 over a length of 0.4 gives slope 0.75 and lean -0.6: normals of
        // a widening tube tip backwards.
        float slope = ds > TINY ? (radius[b] - radius[a]) / ds : 0.f;
        Vec3 up = glm::cross(tangent[i], side[i]);
        return Ring{path[i], tangent[i], side[i], up, radius[i], -slope / std::sqrt(1.f + slope * slope), false};
    };
    auto cap = [&](const Ring& end, float direction) {
        std::vector<Ring> out;
        if (options.roundCaps) {
            // Step 0 would repeat the end ring, so the steps start at 1. The last radius is set to
            // 0 outright because the computed cosine of a quarter turn is not exactly zero.
            for (int k = 1; k <= CAP_STEPS; ++k) {
                float a = 0.5f * PI * static_cast<float>(k) / CAP_STEPS;
                Ring r = end;
                r.centre = end.centre + end.along * (direction * end.radius * std::sin(a));
                r.radius = k == CAP_STEPS ? 0.f : end.radius * std::cos(a);
                r.lean = direction * std::sin(a);
                out.push_back(r);
            }
        } else {
            // The rim repeats the end ring's circle with normals straight along the tube, so the
            // edge shades crisply; the pole closes the disc.
            Ring rim = end, pole = end;
            rim.lean = pole.lean = direction;
            rim.startsRun = true;
            pole.radius = 0.f;
            out = {rim, pole};
        }
        return out;
    };

    if (!closed) {
        std::vector<Ring> start = cap(body(0), -1.f);
        std::reverse(start.begin(), start.end());
        // Reversed, the rim follows its pole. If it kept its flag, the two would not be joined and
        // the flat cap would be missing.
        for (Ring& r : start)
            r.startsRun = false;
        rings.insert(rings.end(), start.begin(), start.end());
    }
    size_t firstBody = rings.size();
    for (size_t i = 0; i < n; ++i)
        rings.push_back(body(i));
    if (!closed) {
        // A flat end meets the side at a crisp edge: the side's first ring starts a run of its own.
        if (!options.roundCaps) rings[firstBody].startsRun = true;
        std::vector<Ring> end = cap(rings.back(), 1.f);
        rings.insert(rings.end(), end.begin(), end.end());
    }

    auto base = static_cast<uint32_t>(mesh.positions.size());
    auto ringVertices = static_cast<uint32_t>(segments + 1);
    for (const Ring& r : rings) {
        // Cosine of the lean angle, which keeps the normal at unit length: lean -0.6 gives 0.8.
        // The clamp guards the root against rounding.
        float flat = std::sqrt(std::max(0.f, 1.f - r.lean * r.lean));
        for (int k = 0; k <= segments; ++k) {
            float a = 2.f * PI * static_cast<float>(k) / static_cast<float>(segments);
            Vec3 dir = r.side * std::cos(a) + r.up * std::sin(a);
            SurfaceSweep::AddVertex(mesh, r.centre + dir * r.radius, dir * flat + r.along * r.lean);
        }
    }
    size_t count = rings.size();
    // A closed tube has one join more, from the last ring back to ring 0.
    size_t joins = closed ? count : count - 1;
    for (size_t i = 0; i < joins; ++i) {
        size_t j = (i + 1) % count;
        if (rings[j].startsRun) continue;
        for (uint32_t k = 0; k < static_cast<uint32_t>(segments); ++k) {
            uint32_t a0 = base + static_cast<uint32_t>(i) * ringVertices + k;
            uint32_t b0 = base + static_cast<uint32_t>(j) * ringVertices + k;
            // Angles run from side towards up, and up crossed with along points outwards, so this
            // order faces out.
            SurfaceSweep::AddTriangle(mesh, a0, a0 + 1, b0 + 1);
            SurfaceSweep::AddTriangle(mesh, a0, b0 + 1, b0);
        }
    }
    return mesh;
}

} // namespace Engine
