#pragma once
/// Any texture drawn in a canvas: a loaded picture, or the live picture of a render target (a camera that
/// photographs a critter). The UV rectangle picks the part shown; beyond 0..1 it repeats when the texture's wrap
/// is Repeat. Each raw image's texture is its own draw unless others share it.

#include "engine/canvas/Graphic.h"
#include "engine/render/Rect.h"

#include <memory>
#include <string>

namespace Engine {

class RenderTarget;
class Texture;

class RawImage : public Graphic {
public:
    /// The texture drawn: the render target's colour when one is set.
    std::shared_ptr<Texture> GetTexture() const;
    void SetTexture(std::shared_ptr<Texture> texture);
    void SetRenderTarget(std::shared_ptr<RenderTarget> target);
    /// Loads a PNG by resource path.
    void SetTexturePath(std::string_view path);

    Engine::Rect UVRect() const { return m_uvRect; }
    void SetUVRect(Engine::Rect uv);

    const UIMesh& CanvasMesh() override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

    void Fields(FieldVisitor& v) override;

protected:
    void Populate(UIMesh& mesh, const Engine::Rect& rect) override;

private:
    std::shared_ptr<Texture> m_texture;
    std::shared_ptr<RenderTarget> m_target;
    std::shared_ptr<Texture> m_drawnTexture;
    std::string m_texturePath;
    Engine::Rect m_uvRect{0.f, 0.f, 1.f, 1.f};
};

} // namespace Engine
