#include "engine/model/MeshChecks.h"

#include <cmath>
#include <fmt/format.h>
#include <map>
#include <tuple>

namespace Engine::MeshChecks {

namespace {
constexpr float WELD = 1e-4f;

std::vector<uint32_t> WeldedIds(const MeshData& mesh) {
    std::map<std::tuple<long, long, long>, uint32_t> ids;
    std::vector<uint32_t> out(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3& p = mesh.positions[i];
        auto key = std::make_tuple(std::lround(p.x / WELD), std::lround(p.y / WELD), std::lround(p.z / WELD));
        auto [it, added] = ids.emplace(key, static_cast<uint32_t>(ids.size()));
        out[i] = it->second;
    }
    return out;
}
} // namespace

std::string ClosedSurfaceProblem(const MeshData& mesh) {
    if (mesh.indices.empty()) return "no triangles";
    if (mesh.indices.size() % 3 != 0) return "index count is not a multiple of 3";
    std::vector<uint32_t> id = WeldedIds(mesh);
    // Each directed edge must appear once, and its reverse once: every edge has two faces, wound opposite ways.
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            uint32_t a = id[mesh.indices[t + k]], b = id[mesh.indices[t + (k + 1) % 3]];
            if (a == b) return fmt::format("triangle {} has a collapsed edge", t / 3);
            if (++edges[{a, b}] > 1) return fmt::format("edge {}-{} is used twice in one direction", a, b);
        }
    }
    for (const auto& [edge, count] : edges)
        if (!edges.count({edge.second, edge.first}))
            return fmt::format("edge {}-{} has no neighbour: the surface has a hole", edge.first, edge.second);
    if (EnclosedVolume(mesh) <= 0.f) return "the surface is wound inwards";
    return {};
}

std::string NormalProblem(const MeshData& mesh) {
    if (mesh.normals.size() != mesh.positions.size()) return "normal count differs from vertex count";
    for (size_t i = 0; i < mesh.normals.size(); ++i)
        if (std::abs(glm::length(mesh.normals[i]) - 1.f) > 1e-3f) return fmt::format("normal {} is not unit", i);
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vec3& a = mesh.positions[mesh.indices[t]];
        Vec3 face = glm::cross(mesh.positions[mesh.indices[t + 1]] - a, mesh.positions[mesh.indices[t + 2]] - a);
        if (glm::length(face) < 1e-9f) continue;
        face = glm::normalize(face);
        for (int k = 0; k < 3; ++k)
            if (glm::dot(face, mesh.normals[mesh.indices[t + k]]) < 0.05f)
                return fmt::format("triangle {} faces away from the normal of its vertex at ({:.3f}, {:.3f}, {:.3f})",
                                   t / 3, mesh.positions[mesh.indices[t + k]].x, mesh.positions[mesh.indices[t + k]].y,
                                   mesh.positions[mesh.indices[t + k]].z);
    }
    return {};
}

float EnclosedVolume(const MeshData& mesh) {
    double v = 0.0;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vec3& a = mesh.positions[mesh.indices[t]];
        const Vec3& b = mesh.positions[mesh.indices[t + 1]];
        const Vec3& c = mesh.positions[mesh.indices[t + 2]];
        v += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(v);
}

} // namespace Engine::MeshChecks
