#pragma once
/// The triangles one interface element hands its canvas: chunks of vertices, each drawn with one texture and one
/// material, in the element's own space. A canvas gathers every element's chunks in draw order and merges those
/// that can share a draw.
///
/// Colours are floats and may go above 1 (a pulsing image brightens its texture); how a chunk's `extra` values
/// are read depends on its shading: tinted chunks ignore them, distance-field chunks carry the glyph's weight,
/// outline and outline colour (see UIMaterials).

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Rect.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Material;
class Texture;

enum class UIShading : uint8_t { Tinted, DistanceField };

struct UIVertex {
    Vec3 position{0.f};
    Color color = Colors::WHITE;
    Vec2 uv{0.f};
    Vec3 extra{0.f};
};

struct UIChunk {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;
    UIShading shading = UIShading::Tinted;
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
};

class UIMesh {
public:
    void Clear() { m_chunks.clear(); }
    bool Empty() const;

    /// The chunk that following quads go to: the last one if it has the same texture, material and shading.
    UIChunk& Use(const std::shared_ptr<Texture>& texture, const std::shared_ptr<Material>& material,
                 UIShading shading = UIShading::Tinted);
    /// A quad from `min` to `max` with texture coordinates from `uvMin` to `uvMax`, one colour.
    static void AddQuad(UIChunk& chunk, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color,
                        Vec3 extra = Vec3(0.f));
    /// Four corners (bottom left, top left, top right, bottom right) with their own colours.
    static void AddQuad(UIChunk& chunk, const UIVertex (&corners)[4]);
    /// A fan of triangles around the first vertex.
    static void AddFan(UIChunk& chunk, const std::vector<UIVertex>& fan);

    const std::vector<UIChunk>& Chunks() const { return m_chunks; }
    /// The box around every vertex.
    Rect Bounds() const;

private:
    std::vector<UIChunk> m_chunks;
};

} // namespace Engine
