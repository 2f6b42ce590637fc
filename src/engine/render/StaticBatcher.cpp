/*
 * Replaces groups of static draws by single meshes whose vertices are already in world space.
 * Build sorts the inputs into groups, uses Signature to tell whether a group's cached mesh still
 * fits, and calls Merge when it does not. Groups absent from a call lose their cached mesh at its
 * end, so each call needs the full set of static draws. Batches point at cached meshes, which the
 * next Build may refill or free.
 */
#include "engine/render/StaticBatcher.h"

#include "engine/render/Mesh.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <cstring>

namespace Engine {

StaticBatcher::StaticBatcher() = default;
StaticBatcher::~StaticBatcher() = default;

namespace {

uint64_t Mix(uint64_t h, uint64_t v) {
    // 64-bit FNV-1a over the value's bytes.
    for (int i = 0; i < 8; ++i) {
        h ^= (v >> (i * 8)) & 0xffu;
        h *= 0x100000001b3ull;
    }
    return h;
}

} // namespace

// Hashes what Merge's result depends on, with Version standing in for a mesh's contents. The hash
// is chained, so the same members in another order count as a change.
uint64_t StaticBatcher::Signature(const std::vector<Input>& inputs, const std::vector<size_t>& members) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (size_t i : members) {
        const DrawItem& d = *inputs[i].item;
        h = Mix(h, reinterpret_cast<uintptr_t>(d.mesh));
        h = Mix(h, d.mesh->Version());
        h = Mix(h, d.submesh);
        const float* m = &d.model[0][0];
        // Packs the 16 matrix floats in pairs by their bits, so even a tiny move alters the input
        // to the hash.
        for (int k = 0; k < 16; k += 2) {
            uint32_t a, b;
            std::memcpy(&a, &m[k], 4);
            std::memcpy(&b, &m[k + 1], 4);
            h = Mix(h, (uint64_t(a) << 32) | b);
        }
    }
    return h;
}

void StaticBatcher::Merge(const std::vector<Input>& inputs, const std::vector<size_t>& members, Mesh& out,
                          Bounds& bounds) {
    std::vector<Vec3> positions, normals;
    std::vector<Color32> colors;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;
    bool allUVs = true;
    for (size_t i : members) {
        const Mesh& m = *inputs[i].item->mesh;
        // Texture coordinates are kept for the whole group or not at all: one member without a
        // full set would leave the merged array out of step with the positions.
        allUVs &= m.UVs().size() == m.VertexCount();
    }
    bounds = {};
    for (size_t i : members) {
        const DrawItem& d = *inputs[i].item;
        const Mesh& m = *d.mesh;
        const Mesh::Submesh& sub = m.Submeshes()[d.submesh];
        // The inverse transpose keeps normals perpendicular under uneven scaling. Doubling x turns
        // the surface direction (1, 1) into (2, 1) and the normal (1, -1) into (0.5, -1), whose
        // dot product is still 0.
        Mat3 normalMatrix = glm::inverseTranspose(Mat3(d.model));
        bool mirrored = glm::determinant(Mat3(d.model)) < 0.f;
        // Only the vertices the submesh uses are copied.
        std::vector<uint32_t> remap(m.VertexCount(), UINT32_MAX);
        for (uint32_t k = 0; k < sub.indexCount; k += 3) {
            uint32_t tri[3];
            for (int c = 0; c < 3; ++c) {
                uint32_t v = m.Indices()[sub.indexStart + k + c];
                // A vertex is copied at its first use and later triangles reuse its new index. If
                // 100 vertices are already merged, the next new one becomes index 100, whatever
                // its number in its own mesh.
                if (remap[v] == UINT32_MAX) {
                    remap[v] = static_cast<uint32_t>(positions.size());
                    Vec3 p = Vec3(d.model * Vec4(m.Positions()[v], 1.f));
                    positions.push_back(p);
                    bounds.Encapsulate(p);
                    Vec3 n = v < m.Normals().size() ? m.Normals()[v] : Vec3(0.f, 0.f, -1.f);
                    normals.push_back(glm::normalize(normalMatrix * n));
                    colors.push_back(v < m.Colors().size() ? m.Colors()[v] : Color32{});
                    if (allUVs) uvs.push_back(m.UVs()[v]);
                }
                tri[c] = remap[v];
            }
            // A mirroring placement turns triangles inside out; wind them back.
            if (mirrored) std::swap(tri[1], tri[2]);
            indices.insert(indices.end(), tri, tri + 3);
        }
    }
    out.SetPositions(std::move(positions));
    out.SetNormals(std::move(normals));
    out.SetColors(std::move(colors));
    out.SetUVs(std::move(uvs));
    out.SetIndices(std::move(indices));
}

void StaticBatcher::Build(const std::vector<Input>& inputs, std::vector<Batch>& batches, std::vector<size_t>& single) {
    ++m_frame;
    std::map<Key, std::vector<size_t>> groups;
    for (size_t i = 0; i < inputs.size(); ++i) {
        const DrawItem& d = *inputs[i].item;
        groups[{d.material, inputs[i].layer, d.shadow}].push_back(i);
    }
    for (auto& [key, members] : groups) {
        // A group exists only because an index was pushed into it, so front() is valid here.
        if (members.size() < 2) {
            single.push_back(members.front());
            continue;
        }
        Cached& cached = m_cache[key];
        uint64_t signature = Signature(inputs, members);
        if (!cached.mesh || cached.signature != signature) {
            if (!cached.mesh) cached.mesh = std::make_unique<Mesh>();
            Merge(inputs, members, *cached.mesh, cached.bounds);
            cached.signature = signature;
        }
        cached.lastFrame = m_frame;
        Batch b;
        // The first member serves as the template, since material and shadow mode are equal across
        // the group. The placement becomes the identity because Merge has already applied each
        // member's own.
        b.item = *inputs[members.front()].item;
        b.item.mesh = cached.mesh.get();
        b.item.submesh = 0;
        b.item.model = Mat4(1.f);
        b.bounds = cached.bounds;
        b.layer = std::get<1>(key);
        b.members = static_cast<int>(members.size());
        batches.push_back(b);
    }
    // Runs after the loop, once the groups in use carry this frame's number. A group that has
    // shrunk to one member is dropped here too.
    std::erase_if(m_cache, [this](const auto& entry) { return entry.second.lastFrame != m_frame; });
}

} // namespace Engine
