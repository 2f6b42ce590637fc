#pragma once
// Round shapes made in code for the look and speed tests, standing in for the model builder's.

#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace RenderTest {

using namespace Engine;

/// A rounded box made as a cube whose faces are grids: flat in the middle, and bent round the inner box
/// near the edges, in equal steps of angle. Every point's normal points away from the inner box, so
/// flat parts are exactly flat and neighbouring faces meet without a seam. A cube of radius
/// half its size is a sphere.
inline std::shared_ptr<Mesh> RoundedBox(Vec3 size, float radius, Color32 color, int steps = 6) {
    Vec3 half = size * 0.5f;
    radius = std::min(radius, std::min(half.x, std::min(half.y, half.z)));
    Vec3 inner = half - Vec3(radius);
    // Grid lines along one axis: the bend (tangents of equal angles up to 45 degrees), flat, the bend again.
    auto lines = [&](float in) {
        std::vector<float> v;
        for (int k = steps; k >= 1; --k)
            v.push_back(-in - radius * std::tan(PI / 4.f * k / steps));
        v.push_back(-in);
        if (in > 0.f) v.push_back(in);
        for (int k = 1; k <= steps; ++k)
            v.push_back(in + radius * std::tan(PI / 4.f * k / steps));
        return v;
    };
    std::vector<Vec3> positions, normals;
    std::vector<uint32_t> indices;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.f, 1.f}) {
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            std::vector<float> us = lines(inner[u]), vs = lines(inner[v]);
            auto base = static_cast<uint32_t>(positions.size());
            for (float b : vs)
                for (float a : us) {
                    Vec3 p;
                    p[axis] = sign * (inner[axis] + radius);
                    p[u] = a, p[v] = b;
                    Vec3 onInner = glm::clamp(p, -inner, inner);
                    Vec3 n = glm::normalize(p - onInner);
                    positions.push_back(onInner + n * radius);
                    normals.push_back(n);
                }
            auto at = [&](size_t i, size_t j) { return base + static_cast<uint32_t>(j * us.size() + i); };
            for (size_t j = 0; j + 1 < vs.size(); ++j)
                for (size_t i = 0; i + 1 < us.size(); ++i) {
                    uint32_t q[4] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
                    Vec3 n = glm::cross(positions[q[1]] - positions[q[0]], positions[q[2]] - positions[q[0]]);
                    bool outward = glm::dot(n, normals[q[0]] + normals[q[2]]) >= 0.f;
                    if (outward)
                        indices.insert(indices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
                    else
                        indices.insert(indices.end(), {q[0], q[2], q[1], q[0], q[3], q[2]});
                }
        }
    auto mesh = std::make_shared<Mesh>();
    std::vector<Color32> colors(positions.size(), color);
    mesh->SetPositions(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(std::move(colors));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

inline std::shared_ptr<Mesh> Sphere(float radius, Color32 color) {
    return RoundedBox(Vec3(radius * 2.f), radius, color);
}

inline Color32 Hex(uint32_t rgb) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
}

} // namespace RenderTest
