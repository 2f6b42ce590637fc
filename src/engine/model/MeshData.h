#pragma once
/// A triangle mesh as the model builder hands it to the renderer: one vertex stream of positions, unit normals
/// and linear colours (UVs only where a shape has them), and a triangle index list. Triangles are wound so that
/// cross(b - a, c - a) points out of the surface, on the same side as the normals.

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

struct Bounds3 {
    Vec3 min{0.f};
    Vec3 max{0.f};
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
};

struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    /// Empty, or one per vertex.
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;

    size_t VertexCount() const { return positions.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }
    bool Empty() const { return indices.empty(); }

    /// Appends another mesh. UVs are kept only while both meshes have them (or this one is empty).
    void Append(const MeshData& other);
    /// Moves every vertex by an affine transform; normals follow its inverse transpose. A mirroring transform
    /// also reverses the winding so that triangles keep facing out.
    void Transform(const Mat4& m);
    /// Smallest box around every vertex; a zero box when empty.
    Bounds3 Bounds() const;
    /// Sum of the triangles' areas.
    float SurfaceArea() const;
};

} // namespace Engine
