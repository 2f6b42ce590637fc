#pragma once
/// Draws a sprite as a flat quad in its object's x-y plane (facing -z, toward a camera above the lawn),
/// tinted by a colour and optionally mirrored. Sliced sprites keep their border and stretch the middle
/// to a size; tiled ones repeat the sprite across it. Sprites sort by sorting layer and order and
/// cast no shadows. All sprites share one material unless given another.

#include "engine/base/Color.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Renderable.h"

#include <memory>

namespace Engine {

class Material;
class Mesh;
struct Sprite;

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderable {
public:
    SpriteRenderer();
    explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite);
    ~SpriteRenderer() override;

    const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    Color GetColor() const { return m_color; }
    void SetColor(Color c);
    bool FlipX() const { return m_flipX; }
    bool FlipY() const { return m_flipY; }
    void SetFlipX(bool flip);
    void SetFlipY(bool flip);

    SpriteDrawMode DrawMode() const { return m_mode; }
    void SetDrawMode(SpriteDrawMode mode);
    /// The drawn size in world units for sliced and tiled sprites; simple ones use the sprite's size.
    Vec2 Size() const;
    void SetSize(Vec2 size);

    /// The material every sprite renderer starts with.
    static const std::shared_ptr<Material>& DefaultMaterial();
    const std::shared_ptr<Material>& SharedMaterial() const { return m_material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

    Bounds WorldBounds() const override;
    /// The quad in the object's space.
    Bounds LocalBounds() const;

protected:
    void CollectDraws(std::vector<DrawItem>& out) override;

private:
    void Rebuild();

    std::shared_ptr<const Sprite> m_sprite;
    std::shared_ptr<Material> m_material;
    std::unique_ptr<Mesh> m_mesh;
    PropertyBlock m_overrides;
    Color m_color = Colors::WHITE;
    bool m_flipX = false;
    bool m_flipY = false;
    SpriteDrawMode m_mode = SpriteDrawMode::Simple;
    Vec2 m_size{1.f};
    bool m_dirty = true;
};

} // namespace Engine
