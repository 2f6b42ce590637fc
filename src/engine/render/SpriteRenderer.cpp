/*
 * Turns a sprite into a small mesh of textured quads and offers it to the renderer as one draw
 * item. Setters that alter the shape, colour or picture mark the mesh dirty, and the next
 * CollectDraws rebuilds it, so several changes in between cost one rebuild. Bounds are worked out
 * from the sprite, size and flips directly, so they are current even while the mesh is stale.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace Engine {

namespace {

const int MAIN_TEX = PropertyId("_MainTex");
// A tiled sprite stops adding tiles here; a bigger request is a content mistake, not a reason to hang.
constexpr int MAX_TILES = 4096;

/// One quad: corners in object space and matching texture coordinates.
struct QuadBuilder {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;

    void Add(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1) {
        // Quads without area are dropped. A sliced sprite with no border thus keeps just the
        // middle one of its nine cells.
        if (p1.x - p0.x == 0.f || p1.y - p0.y == 0.f) return;
        auto base = static_cast<uint32_t>(positions.size());
        positions.insert(positions.end(),
                         {Vec3(p0.x, p0.y, 0), Vec3(p1.x, p0.y, 0), Vec3(p1.x, p1.y, 0), Vec3(p0.x, p1.y, 0)});
        uvs.insert(uvs.end(), {uv0, Vec2(uv1.x, uv0.y), uv1, Vec2(uv0.x, uv1.y)});
        // This order winds the corners so that the front faces -z, matching the normals Rebuild
        // assigns.
        indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
};

} // namespace

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vec2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    // The size is read before the pointer is moved away on the next line; the texture must not be
    // null.
    sprite->rect = {0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->texture = std::move(texture);
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = pivot;
    return sprite;
}

SpriteRenderer::SpriteRenderer() : m_material(DefaultMaterial()), m_mesh(std::make_unique<Mesh>()) {}

SpriteRenderer::SpriteRenderer(std::shared_ptr<const Sprite> sprite) : SpriteRenderer() {
    SetSprite(std::move(sprite));
}

SpriteRenderer::~SpriteRenderer() = default;

const std::shared_ptr<Material>& SpriteRenderer::DefaultMaterial() {
    static const auto material = Material::Make(Shader::Sprite());
    return material;
}

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
    // Sprites are compared by pointer, so editing the current sprite in place and setting it again
    // does not trigger a rebuild.
    if (sprite == m_sprite) return;
    m_sprite = std::move(sprite);
    m_dirty = true;
}

void SpriteRenderer::SetColor(Color c) {
    if (c == m_color) return;
    m_color = c;
    m_dirty = true;
}

void SpriteRenderer::SetFlipX(bool flip) {
    m_dirty |= flip != m_flipX;
    m_flipX = flip;
}

void SpriteRenderer::SetFlipY(bool flip) {
    m_dirty |= flip != m_flipY;
    m_flipY = flip;
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
    m_dirty |= mode != m_mode;
    m_mode = mode;
}

Vec2 SpriteRenderer::Size() const {
    // Simple mode ignores m_size but does not reset it, so a size set earlier applies again once
    // the mode is sliced or tiled.
    if (m_mode == SpriteDrawMode::Simple) return m_sprite ? m_sprite->Size() : Vec2(0.f);
    return m_size;
}

void SpriteRenderer::SetSize(Vec2 size) {
    m_dirty |= size != m_size;
    m_size = size;
}

Bounds SpriteRenderer::LocalBounds() const {
    if (!m_sprite) return {};
    Vec2 size = Size();
    Vec2 lo = -m_sprite->pivot * size;
    // Mirrors the span about the pivot, as Rebuild does with the corners. Width 2 with pivot 0.25
    // spans -0.5 to 1.5; flipped, lo.x becomes -(-0.5 + 2) = -1.5 and the span is -1.5 to 0.5.
    if (m_flipX) lo.x = -(lo.x + size.x);
    if (m_flipY) lo.y = -(lo.y + size.y);
    return {Vec3(lo, 0.f), Vec3(lo + size, 0.f)};
}

Bounds SpriteRenderer::WorldBounds() const {
    return LocalBounds().Transformed(GetObject().LocalToWorld());
}

void SpriteRenderer::Rebuild() {
    m_dirty = false;
    if (!m_sprite || !m_sprite->texture) {
        m_mesh->Clear();
        return;
    }
    const Sprite& s = *m_sprite;
    Vec2 texSize(s.texture->Width(), s.texture->Height());
    Vec2 uvMin = s.rect.Min() / texSize;
    Vec2 uvMax = s.rect.Max() / texSize;
    Vec2 size = Size();
    Vec2 origin = -s.pivot * size;
    QuadBuilder q;

    if (m_mode == SpriteDrawMode::Sliced) {
        // Border in world units and in texture coordinates; shrunk evenly when the size is too small.
        Vec2 lo = Vec2(s.border.x, s.border.y) / s.pixelsPerUnit;
        Vec2 hi = Vec2(s.border.z, s.border.w) / s.pixelsPerUnit;
        // Borders of 0.25 on both sides in a width of 0.25 give a fit of 0.5, so each shrinks to
        // 0.125 and the middle column vanishes. The texture coordinates below are not shrunk, so
        // the border picture is squeezed, not cropped. The tiny floor avoids dividing by zero when
        // there is no border.
        Vec2 fit = glm::min(Vec2(1.f), size / glm::max(lo + hi, Vec2(1e-6f)));
        lo *= fit, hi *= fit;
        float xs[] = {0.f, lo.x, size.x - hi.x, size.x};
        float ys[] = {0.f, lo.y, size.y - hi.y, size.y};
        float us[] = {uvMin.x, (s.rect.x + s.border.x) / texSize.x, (s.rect.x + s.rect.width - s.border.z) / texSize.x,
                      uvMax.x};
        float vs[] = {uvMin.y, (s.rect.y + s.border.y) / texSize.y, (s.rect.y + s.rect.height - s.border.w) / texSize.y,
                      uvMax.y};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                q.Add(origin + Vec2(xs[i], ys[j]), origin + Vec2(xs[i + 1], ys[j + 1]), Vec2(us[i], vs[j]),
                      Vec2(us[i + 1], vs[j + 1]));
    } else if (m_mode == SpriteDrawMode::Tiled) {
        Vec2 tile = s.Size();
        // The small tolerance keeps rounding noise from adding a sliver of a tile: a ratio of
        // 3.00001 gives 3 tiles, not 4. A tile without width gives none instead of dividing by
        // zero.
        int nx = tile.x > 0.f ? static_cast<int>(std::ceil(size.x / tile.x - 1e-4f)) : 0;
        int ny = tile.y > 0.f ? static_cast<int>(std::ceil(size.y / tile.y - 1e-4f)) : 0;
        if (nx * ny > MAX_TILES) nx = ny = 0;
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                Vec2 p0 = Vec2(i, j) * tile;
                Vec2 p1 = glm::min(p0 + tile, size);
                // The last tile in a row or column is cropped to fit. With tiles 1 wide and a size
                // of 2.5, the third runs from 2 to 2.5 and its texture coordinates stop halfway
                // across the sprite.
                Vec2 uv1 = uvMin + (uvMax - uvMin) * ((p1 - p0) / tile);
                q.Add(origin + p0, origin + p1, uvMin, uv1);
            }
    } else {
        q.Add(origin, origin + size, uvMin, uvMax);
    }

    // Mirroring moves the corners, not the picture's texture coordinates.
    for (Vec3& p : q.positions) {
        if (m_flipX) p.x = -p.x;
        if (m_flipY) p.y = -p.y;
    }
    std::vector<Vec3> normals(q.positions.size(), Vec3(0.f, 0.f, -1.f));
    // The tint is baked into the vertices, which is why SetColor has to mark the mesh dirty.
    std::vector<Color32> colors(q.positions.size(), m_color.ToColor32());
    m_mesh->SetPositions(std::move(q.positions));
    m_mesh->SetNormals(std::move(normals));
    m_mesh->SetColors(std::move(colors));
    m_mesh->SetUVs(std::move(q.uvs));
    m_mesh->SetIndices(std::move(q.indices));
    // The texture travels as a per-renderer override, so sprites with different pictures can share
    // one material.
    m_overrides.Set(MAIN_TEX, s.texture);
}

void SpriteRenderer::CollectDraws(std::vector<DrawItem>& out) {
    if (m_dirty) Rebuild();
    if (m_mesh->Indices().empty() || !m_material || !m_material->GetShader()) return;
    DrawItem item;
    // The item borrows the mesh, material and overrides by address, so this renderer must stay
    // alive and keep its material until the draw is done. The model matrix is fetched on each
    // call, so moving the object needs no rebuild.
    item.mesh = m_mesh.get();
    item.material = m_material.get();
    item.model = GetObject().LocalToWorld();
    item.overrides = &m_overrides;
    item.shadow = Shadow();
    out.push_back(item);
}

} // namespace Engine
