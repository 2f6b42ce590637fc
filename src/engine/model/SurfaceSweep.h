#pragma once
/// The surface that a cross-section profile traces along a closed ring of base points: a lathe sweeps its
/// profile around a circle, an extrusion sweeps its bevel around the outline. Both are built from the same two
/// lists, each of which may repeat a point with two normals where an edge must stay crisp.

#include "engine/model/MeshData.h"

#include <vector>

namespace Engine {

class SurfaceSweep {
public:
    /// A point of a polyline with the normal its surface has there. Consecutive points are joined unless the
    /// second starts a new run (it then repeats the first's position with the other side's normal).
    struct Point {
        Vec2 position;
        Vec2 normal;
        bool startsRun = false;
        /// Index of the input point this one came from.
        size_t source = 0;
    };

    /// Splits a polyline into points with normals: a corner turning by less than smoothDegrees gets one averaged
    /// normal, a sharper one two. Normals point to the right of the direction of travel (outward for a
    /// counter-clockwise ring, and away from the axis for a profile running up z).
    static std::vector<Point> WithNormals(const std::vector<Vec2>& polyline, bool closed, float smoothDegrees);

    /// A ring point: where the profile's origin sits, which way (and how far per unit) the profile's first
    /// coordinate pushes it, and the outward unit normal there.
    struct RingPoint {
        Vec2 base;
        Vec2 offset;
        Vec2 normal;
        bool startsRun = false;
    };

    /// Sweeps `profile` (first coordinate outward, second along z, running up) around `ring` (running
    /// counter-clockwise; its last point joins its first). Zero-area triangles, as at an axis, are left out.
    static void Sweep(const std::vector<RingPoint>& ring, const std::vector<Point>& profile, MeshData& out);

    /// Appends a triangle unless it has no area.
    static void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c);
    static uint32_t AddVertex(MeshData& mesh, Vec3 position, Vec3 normal);
};

} // namespace Engine
