#pragma once
/// Private to the render folder: merges static draws that share a material, an object layer and
/// shadow casting into one world-space mesh per group. A merged mesh is kept while its members,
/// their meshes and placements stay the same, so a still yard costs one build.

#include "engine/render/Bounds.h"
#include "engine/render/Renderable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace Engine {

class Mesh;

class StaticBatcher {
public:
    struct Input {
        const DrawItem* item;
        int layer;
    };
    struct Batch {
        DrawItem item; // the merged mesh, identity placement
        Bounds bounds;
        int layer = 0;
        int members = 0;
    };

    StaticBatcher();
    ~StaticBatcher();

    /// Groups the inputs; groups of two or more become batches, the indices of the rest go to `single`.
    void Build(const std::vector<Input>& inputs, std::vector<Batch>& batches, std::vector<size_t>& single);

private:
    using Key = std::tuple<const void*, int, ShadowCasting>;
    struct Cached {
        uint64_t signature = 0;
        std::unique_ptr<Mesh> mesh;
        Bounds bounds;
        uint64_t lastFrame = 0;
    };
    static uint64_t Signature(const std::vector<Input>& inputs, const std::vector<size_t>& members);
    static void Merge(const std::vector<Input>& inputs, const std::vector<size_t>& members, Mesh& out, Bounds& bounds);

    std::map<Key, Cached> m_cache;
    uint64_t m_frame = 0;
};

} // namespace Engine
