/*
 * Collects an element's triangles in chunks that share a texture, material and shading. Callers
 * get a chunk from Use and pass it to the static Add functions, which append vertices and the
 * indices that refer to them. Indices count from the start of their own chunk, so chunks stay
 * independent of one another.
 */
#include "engine/canvas/UIMesh.h"

#include <algorithm>
#include <limits>

namespace Engine {

// Looks at indices rather than chunks, because Use may have opened a chunk that then received no
// triangles.
bool UIMesh::Empty() const {
    for (const UIChunk& c : m_chunks)
        if (!c.indices.empty()) return false;
    return true;
}

UIChunk& UIMesh::Use(const std::shared_ptr<Texture>& texture, const std::shared_ptr<Material>& material,
                     UIShading shading) {
    if (!m_chunks.empty()) {
        UIChunk& last = m_chunks.back();
        // Compares with the last chunk alone to keep the draw order: textures A, B, A make three
        // chunks, since joining the two As would move one across B.
        if (last.texture == texture && last.material == material && last.shading == shading) return last;
    }
    // Adding a chunk may move the others in memory, so a reference from an earlier Use must not be
    // kept past this call.
    UIChunk& chunk = m_chunks.emplace_back();
    chunk.texture = texture;
    chunk.material = material;
    chunk.shading = shading;
    return chunk;
}

void UIMesh::AddQuad(UIChunk& chunk, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color, Vec3 extra) {
    UIVertex corners[4] = {
        {Vec3(min.x, min.y, 0.f), color, Vec2(uvMin.x, uvMin.y), extra},
        {Vec3(min.x, max.y, 0.f), color, Vec2(uvMin.x, uvMax.y), extra},
        {Vec3(max.x, max.y, 0.f), color, Vec2(uvMax.x, uvMax.y), extra},
        {Vec3(max.x, min.y, 0.f), color, Vec2(uvMax.x, uvMin.y), extra},
    };
    AddQuad(chunk, corners);
}

void UIMesh::AddQuad(UIChunk& chunk, const UIVertex (&corners)[4]) {
    auto base = static_cast<uint32_t>(chunk.vertices.size());
    chunk.vertices.insert(chunk.vertices.end(), std::begin(corners), std::end(corners));
    // Two triangles share the diagonal from the first corner to the third: with four vertices
    // already present they are 4, 5, 6 and 4, 6, 7.
    chunk.indices.insert(chunk.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UIMesh::AddFan(UIChunk& chunk, const std::vector<UIVertex>& fan) {
    // Fewer than three points make no triangle, so not even their vertices are added.
    if (fan.size() < 3) return;
    auto base = static_cast<uint32_t>(chunk.vertices.size());
    chunk.vertices.insert(chunk.vertices.end(), fan.begin(), fan.end());
    for (uint32_t i = 1; i + 1 < fan.size(); ++i)
        chunk.indices.insert(chunk.indices.end(), {base, base + i, base + i + 1});
}

Rect UIMesh::Bounds() const {
    // Starts inverted, so the first vertex replaces both limits; with no vertices the result is an
    // empty rectangle instead of these extremes.
    Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    bool any = false;
    for (const UIChunk& c : m_chunks)
        for (const UIVertex& v : c.vertices) {
            lo = glm::min(lo, Vec2(v.position));
            hi = glm::max(hi, Vec2(v.position));
            any = true;
        }
    if (!any) return {};
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace Engine
