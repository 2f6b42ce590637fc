/*
 * Draws one textured quad across the graphic's rectangle, with its picture coming from a plain
 * texture or from a render target. The two sources exclude each other: setting one drops the other
 * and clears the remembered path. Each setter marks the vertices dirty, and CanvasMesh does the
 * same when the texture differs from the one Populate last used.
 */
#include "engine/canvas/RawImage.h"

#include "engine/canvas/SpriteLibrary.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace Engine {

void RawImage::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    std::string path = m_texturePath;
    v.Field("m_texture", path);
    // An unchanged path must not reload: SetTexturePath would drop a texture or render target that
    // code has set.
    if (path != m_texturePath) SetTexturePath(path);
    Vec4 uv(m_uvRect.x, m_uvRect.y, m_uvRect.width, m_uvRect.height);
    v.Field("m_uvRect", uv);
    m_uvRect = {uv.x, uv.y, uv.z, uv.w};
}

std::shared_ptr<Texture> RawImage::GetTexture() const {
    return m_target ? m_target->Color() : m_texture;
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    m_texture = std::move(texture);
    m_target.reset();
    m_texturePath.clear();
    SetVerticesDirty();
}

void RawImage::SetRenderTarget(std::shared_ptr<RenderTarget> target) {
    m_target = std::move(target);
    m_texture.reset();
    m_texturePath.clear();
    SetVerticesDirty();
}

void RawImage::SetTexturePath(std::string_view path) {
    SetTexture(path.empty() ? nullptr : SpriteLibrary::Shared().LoadTexture(path));
    // Stored last because SetTexture clears the path.
    m_texturePath = std::string(path);
}

void RawImage::SetUVRect(Engine::Rect uv) {
    m_uvRect = uv;
    SetVerticesDirty();
}

float RawImage::PreferredWidth() const {
    std::shared_ptr<Texture> t = GetTexture();
    // A 256 pixel wide texture with a UV width of 0.5 prefers 128.
    return t ? float(t->Width()) * m_uvRect.width : 0.f;
}

float RawImage::PreferredHeight() const {
    std::shared_ptr<Texture> t = GetTexture();
    return t ? float(t->Height()) * m_uvRect.height : 0.f;
}

const UIMesh& RawImage::CanvasMesh() {
    // A render target may swap its texture when it is resized.
    if (GetTexture() != m_drawnTexture) SetVerticesDirty();
    return Graphic::CanvasMesh();
}

void RawImage::Populate(UIMesh& mesh, const Engine::Rect& rect) {
    // Recorded before the early return, or CanvasMesh would see a difference on each call while
    // the rectangle is empty.
    m_drawnTexture = GetTexture();
    if (rect.width == 0.f || rect.height == 0.f) return;
    UIChunk& chunk = mesh.Use(m_drawnTexture, GetMaterial());
    UIMesh::AddQuad(chunk, rect.Min(), rect.Max(), m_uvRect.Min(), m_uvRect.Max(), GetColor());
}

} // namespace Engine
