/*
 * Joins, moves and measures triangle meshes whose vertex streams run in parallel, with indices
 * that refer to positions in those streams.
 */
#include "engine/model/MeshData.h"

#include <algorithm>

namespace Engine {

void MeshData::Append(const MeshData& other) {
    // Decided before the insertions, while an empty mesh can still be told apart. One side without
    // UVs drops them all, which keeps the stream empty or full.
    bool keepUvs = positions.empty() ? !other.uvs.empty() : (!uvs.empty() && !other.uvs.empty());
    // With 4 vertices already here, index 2 of the other mesh becomes 6.
    auto base = static_cast<uint32_t>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    colors.insert(colors.end(), other.colors.begin(), other.colors.end());
    if (keepUvs)
        uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    else
        uvs.clear();
    indices.reserve(indices.size() + other.indices.size());
    for (uint32_t i : other.indices)
        indices.push_back(base + i);
}

void MeshData::Transform(const Mat4& m) {
    // The linear part must be invertible. Stretching x by 2 turns normal (0.71, 0.71, 0) into
    // (0.45, 0.89, 0).
    Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(m)));
    for (Vec3& p : positions)
        p = Vec3(m * Vec4(p, 1.f));
    for (Vec3& n : normals) {
        Vec3 t = normalMatrix * n;
        float len = glm::length(t);
        n = len > 0.f ? t / len : n;
    }
    if (glm::determinant(Mat3(m)) < 0.f)
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
}

Bounds3 MeshData::Bounds() const {
    if (positions.empty()) return {};
    // Starts from a real vertex so that the origin is not drawn into the box.
    Bounds3 b{positions[0], positions[0]};
    for (const Vec3& p : positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

float MeshData::SurfaceArea() const {
    float area = 0.f;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& a = positions[indices[i]];
        area += 0.5f * glm::length(glm::cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a));
    }
    return area;
}

} // namespace Engine
