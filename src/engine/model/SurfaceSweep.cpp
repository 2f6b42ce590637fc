/*
 * Builds surface meshes in two steps. WithNormals turns a polyline into points with normals,
 * doubling a point at a sharp corner, and Sweep then places every profile point at every ring
 * point and joins neighbours with two triangles per quad. The startsRun flag links the steps: it
 * marks where no face may bridge a doubled point. Vertices are appended before the triangles that
 * index them, so a mesh that already holds geometry can be extended.
 */
#include "engine/model/SurfaceSweep.h"

#include <cmath>

namespace Engine {

namespace {
// Triangles smaller than this (twice the area, squared) are slivers at a pole or a crease.
constexpr float MIN_TRIANGLE_AREA_SQR = 1e-16f;

Vec2 RightNormal(Vec2 from, Vec2 to) {
    Vec2 d = to - from;
    float len = glm::length(d);
    return len > 0.f ? Vec2(d.y, -d.x) / len : Vec2(0.f);
}
} // namespace

std::vector<SurfaceSweep::Point> SurfaceSweep::WithNormals(const std::vector<Vec2>& polyline, bool closed,
                                                           float smoothDegrees) {
    std::vector<Point> out;
    size_t n = polyline.size();
    if (n < 2) return out;
    // Comparing cosines avoids an acos per corner: at 30 degrees the limit is about 0.866, so a
    // right-angle corner (dot product 0) is split.
    float smoothCos = std::cos(smoothDegrees * DEG_TO_RAD);
    for (size_t i = 0; i < n; ++i) {
        bool hasIn = closed || i > 0, hasOut = closed || i + 1 < n;
        Vec2 nIn = hasIn ? RightNormal(polyline[(i + n - 1) % n], polyline[i]) : Vec2(0.f);
        Vec2 nOut = hasOut ? RightNormal(polyline[i], polyline[(i + 1) % n]) : Vec2(0.f);
        if (!hasIn) {
            out.push_back({polyline[i], nOut, true, i});
        } else if (!hasOut) {
            out.push_back({polyline[i], nIn, false, i});
        } else if (glm::dot(nIn, nOut) >= smoothCos) {
            // Exactly opposite normals sum to zero and cannot be normalized, so the outgoing one
            // stands in.
            Vec2 sum = nIn + nOut;
            out.push_back({polyline[i], glm::length(sum) > 0.f ? glm::normalize(sum) : nOut, false, i});
        } else {
            // The incoming side comes first with startsRun false, so it still joins the previous
            // point, even across the seam of a closed ring.
            out.push_back({polyline[i], nIn, false, i});
            out.push_back({polyline[i], nOut, true, i});
        }
    }
    return out;
}

uint32_t SurfaceSweep::AddVertex(MeshData& mesh, Vec3 position, Vec3 normal) {
    mesh.positions.push_back(position);
    float len = glm::length(normal);
    mesh.normals.push_back(len > 0.f ? normal / len : Vec3(0, 0, 1));
    mesh.colors.push_back(Colors::WHITE);
    return static_cast<uint32_t>(mesh.positions.size() - 1);
}

void SurfaceSweep::AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const Vec3& pa = mesh.positions[a];
    Vec3 cross = glm::cross(mesh.positions[b] - pa, mesh.positions[c] - pa);
    // The cross product is twice the area long. Skipped triangles leave their vertices in the
    // mesh.
    if (glm::dot(cross, cross) <= MIN_TRIANGLE_AREA_SQR) return;
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void SurfaceSweep::Sweep(const std::vector<RingPoint>& ring, const std::vector<Point>& profile, MeshData& out) {
    size_t rn = ring.size(), pn = profile.size();
    if (rn < 2 || pn < 2) return;
    auto base = static_cast<uint32_t>(out.positions.size());
    for (const RingPoint& r : ring) {
        for (const Point& p : profile) {
            Vec2 xy = r.base + r.offset * p.position.x;
            Vec2 nxy = r.normal * p.normal.x;
            AddVertex(out, Vec3(xy, p.position.y), Vec3(nxy, p.normal.y));
        }
    }
    auto at = [&](size_t ri, size_t pi) { return base + static_cast<uint32_t>(ri * pn + pi); };
    for (size_t ri = 0; ri < rn; ++ri) {
        size_t rj = (ri + 1) % rn;
        if (ring[rj].startsRun) continue;
        for (size_t pi = 0; pi + 1 < pn; ++pi) {
            if (profile[pi + 1].startsRun) continue;
            // Where a profile point lies on the axis, a0 and a1 coincide; the first triangle
            // vanishes and the second still closes the cap.
            uint32_t a0 = at(ri, pi), a1 = at(rj, pi), b1 = at(rj, pi + 1), b0 = at(ri, pi + 1);
            AddTriangle(out, a0, a1, b1);
            AddTriangle(out, a0, b1, b0);
        }
    }
}

} // namespace Engine
