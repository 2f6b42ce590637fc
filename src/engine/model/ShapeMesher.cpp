#include "engine/model/ShapeMesher.h"

#include "engine/model/Polygon.h"
#include "engine/model/SurfaceSweep.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

// Long flat spans are split so that the ground shading baked into vertex colours has vertices to live on.
constexpr float MAX_FLAT_SPAN = 0.6f;
constexpr int MAX_FLAT_STEPS = 4;
constexpr float TINY = 1e-5f;

int ClampSegments(int s) {
    return std::clamp(s, ShapeMesher::MIN_SEGMENTS, ShapeMesher::MAX_SEGMENTS);
}

// Coordinates along one box axis: the rounded band at each end in equal angle steps, the flat middle between.
std::vector<float> BoxAxisSamples(float half, float radius, int segments) {
    std::vector<float> out;
    float inner = half - radius;
    int flatSteps = std::clamp(static_cast<int>(std::ceil(2.f * inner / MAX_FLAT_SPAN)), 1, MAX_FLAT_STEPS);
    if (radius > TINY) {
        for (int k = segments; k >= 1; --k)
            out.push_back(-(inner + radius * std::tan(0.25f * PI * static_cast<float>(k) / segments)));
    }
    if (inner > TINY) {
        for (int k = 0; k <= flatSteps; ++k)
            out.push_back(Lerp(-inner, inner, static_cast<float>(k) / flatSteps));
    } else {
        out.push_back(0.f);
    }
    if (radius > TINY) {
        for (int k = 1; k <= segments; ++k)
            out.push_back(inner + radius * std::tan(0.25f * PI * static_cast<float>(k) / segments));
    }
    return out;
}

std::vector<SurfaceSweep::RingPoint> Circle(int segments) {
    std::vector<SurfaceSweep::RingPoint> ring;
    for (int k = 0; k <= segments; ++k) {
        float a = 2.f * PI * static_cast<float>(k) / static_cast<float>(segments);
        Vec2 dir(std::cos(a), std::sin(a));
        // The seam repeats the first point; the first point starts the run so the seam is not joined twice.
        ring.push_back({Vec2(0.f), dir, dir, k == 0});
    }
    return ring;
}

// A profile end on the axis whose neighbouring surface is nearly flat takes the axis as its normal, so that
// poles of round shapes shade as round.
void SmoothPoles(std::vector<SurfaceSweep::Point>& profile, float smoothDegrees) {
    if (profile.size() < 2) return;
    float smoothCos = std::cos(smoothDegrees * DEG_TO_RAD);
    auto fix = [&](SurfaceSweep::Point& p, Vec2 axis) {
        if (std::abs(p.position.x) <= TINY && glm::dot(p.normal, axis) >= smoothCos) p.normal = axis;
    };
    fix(profile.front(), Vec2(0, -1));
    fix(profile.back(), Vec2(0, 1));
}

} // namespace

MeshData ShapeMesher::RoundedBox(Vec3 size, float radius, int segments) {
    Vec3 half = glm::max(size * 0.5f, Vec3(TINY));
    radius = std::clamp(radius, 0.f, std::min({half.x, half.y, half.z}));
    segments = std::clamp(segments, 1, MAX_SEGMENTS);
    Vec3 inner = half - Vec3(radius);
    std::array<std::vector<float>, 3> samples;
    for (int a = 0; a < 3; ++a)
        samples[a] = BoxAxisSamples(half[a], radius, segments);

    // Each face: the axis it faces along, its sign, and two in-face axes whose cross product points out.
    struct Face {
        int axis, u, v;
        float sign;
    };
    static constexpr std::array<Face, 6> FACES{{
        {0, 1, 2, 1.f},
        {0, 2, 1, -1.f},
        {1, 2, 0, 1.f},
        {1, 0, 2, -1.f},
        {2, 0, 1, 1.f},
        {2, 1, 0, -1.f},
    }};

    MeshData mesh;
    for (const Face& f : FACES) {
        const std::vector<float>& us = samples[f.u];
        const std::vector<float>& vs = samples[f.v];
        auto base = static_cast<uint32_t>(mesh.positions.size());
        for (float sv : vs) {
            for (float su : us) {
                Vec3 p(0.f);
                p[f.axis] = f.sign * half[f.axis];
                p[f.u] = su;
                p[f.v] = sv;
                Vec3 c = glm::clamp(p, -inner, inner);
                Vec3 d = p - c;
                float len = glm::length(d);
                Vec3 normal(0.f);
                normal[f.axis] = f.sign;
                if (radius > TINY && len > TINY) {
                    normal = d / len;
                    p = c + normal * radius;
                }
                SurfaceSweep::AddVertex(mesh, p, normal);
            }
        }
        auto row = static_cast<uint32_t>(us.size());
        for (uint32_t j = 0; j + 1 < vs.size(); ++j) {
            for (uint32_t i = 0; i + 1 < row; ++i) {
                uint32_t a = base + j * row + i, b = a + 1, c = a + row + 1, d = a + row;
                SurfaceSweep::AddTriangle(mesh, a, b, c);
                SurfaceSweep::AddTriangle(mesh, a, c, d);
            }
        }
    }
    return mesh;
}

MeshData ShapeMesher::Sphere(float radius, int segments) {
    segments = ClampSegments(segments);
    int rings = std::max(2, segments / 2);
    std::vector<Vec2> profile;
    for (int k = 0; k <= rings; ++k) {
        float t = PI * static_cast<float>(k) / static_cast<float>(rings);
        profile.emplace_back(radius * std::sin(t), -radius * std::cos(t));
    }
    profile.front().x = 0.f;
    profile.back().x = 0.f;
    return Lathe(profile, {segments, 180.f / rings + 1.f});
}

MeshData ShapeMesher::Capsule(float radius, float height, int segments) {
    height = std::max(height, 2.f * radius);
    if (height - 2.f * radius <= TINY) return Sphere(radius, segments);
    return Cylinder(radius, radius, height, radius, segments);
}

MeshData ShapeMesher::Cylinder(float radius, float radiusTop, float height, float bevel, int segments) {
    float h = height * 0.5f;
    std::vector<Vec2> profile{{0.f, -h}, {radius, -h}};
    if (radiusTop > TINY) profile.emplace_back(radiusTop, h);
    profile.emplace_back(0.f, h);
    int bevelSteps = std::max(2, ClampSegments(segments) / 4);
    if (bevel > TINY) profile = Polygon::RoundCorners(profile, bevel, bevelSteps, false);
    return Lathe(profile, {segments, 40.f});
}

MeshData ShapeMesher::Lathe(const std::vector<Vec2>& input, const LatheOptions& options) {
    std::vector<Vec2> profile = Polygon::WithoutRepeats(input, false);
    MeshData mesh;
    if (profile.size() < 2) return mesh;
    for (Vec2& p : profile)
        p.x = std::max(p.x, 0.f);
    // Ends off the axis get a flat cap: the profile continues to the axis.
    if (profile.front().x > TINY) profile.insert(profile.begin(), Vec2(0.f, profile.front().y));
    if (profile.back().x > TINY) profile.emplace_back(0.f, profile.back().y);
    // With the axis closing it, the profile must run counter-clockwise in the (r, z) plane to face outward.
    if (Polygon::SignedArea(profile) < 0.f) std::reverse(profile.begin(), profile.end());
    std::vector<SurfaceSweep::Point> points = SurfaceSweep::WithNormals(profile, false, options.smoothDegrees);
    SmoothPoles(points, options.smoothDegrees);
    SurfaceSweep::Sweep(Circle(ClampSegments(options.segments)), points, mesh);
    return mesh;
}

MeshData ShapeMesher::Extrusion(const std::vector<Vec2>& input, const ExtrusionOptions& options) {
    MeshData mesh;
    std::vector<Vec2> outline = Polygon::WithoutRepeats(input, true);
    if (outline.size() < 3) return mesh;
    if (Polygon::SignedArea(outline) < 0.f) std::reverse(outline.begin(), outline.end());
    float h = std::max(options.depth, TINY) * 0.5f;
    float bevel = std::clamp(options.bevel, 0.f, h);

    // The cross-section: first coordinate is how far out from the outline, second is z; it runs from back to front.
    std::vector<Vec2> section{{-bevel, -h}, {0.f, -h}, {0.f, h}, {-bevel, h}};
    if (bevel > TINY)
        section = Polygon::RoundCorners(section, bevel, std::max(1, options.bevelSegments), false);
    else
        section = {{0.f, -h}, {0.f, h}};
    std::vector<SurfaceSweep::Point> profile = SurfaceSweep::WithNormals(section, false, options.smoothDegrees);

    std::vector<Vec2> mitres = Polygon::Mitres(outline);
    std::vector<SurfaceSweep::RingPoint> ring;
    for (const SurfaceSweep::Point& p : SurfaceSweep::WithNormals(outline, true, options.smoothDegrees))
        ring.push_back({p.position, mitres[p.source], p.normal, p.startsRun});
    SurfaceSweep::Sweep(ring, profile, mesh);

    // Caps over the outline as the bevel leaves it, computed exactly as the sweep's first and last rows.
    std::vector<uint32_t> triangles = Polygon::Triangulate(outline);
    for (float side : {-1.f, 1.f}) {
        const Vec2& edge = side > 0.f ? profile.back().position : profile.front().position;
        auto base = static_cast<uint32_t>(mesh.positions.size());
        for (size_t i = 0; i < outline.size(); ++i)
            SurfaceSweep::AddVertex(mesh, Vec3(outline[i] + mitres[i] * edge.x, edge.y), Vec3(0, 0, side));
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            uint32_t a = base + triangles[t], b = base + triangles[t + 1], c = base + triangles[t + 2];
            if (side > 0.f)
                SurfaceSweep::AddTriangle(mesh, a, b, c);
            else
                SurfaceSweep::AddTriangle(mesh, a, c, b);
        }
    }
    return mesh;
}

} // namespace Engine
